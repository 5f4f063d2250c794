#pragma once
// The consent scene: the Korean panel for players who still have to agree to the terms. The
// European panel is part of the scene but never shown by it. The back key does nothing here.
#include <string_view>

#include "shell/SceneBase.h"

namespace platform {
class Node;
}

class SceneTerm : public SceneBase {
public:
    static constexpr std::string_view SceneName() { return "SceneTerm"; }
    static void BuildScene();

    platform::Node* m_objKorean = nullptr;  // holds the UITermsKR panel
    platform::Node* m_objEurope = nullptr;  // holds the UITermEU panel

    void OnEnable() override;
};
