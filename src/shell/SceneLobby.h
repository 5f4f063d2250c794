#pragma once
// The lobby: the hub between levels. The stage backdrop, the logo, the gem counter and the
// bottom bar with the play button and the six function buttons. Entering it shows the advert
// banner, runs the day-change check, plays the neon sound and the chosen track, and opens the
// daily bonus when it can be collected. The back key asks whether to quit (UIPopupExit).
//
// The bottom bar belongs to the lobby's screens, above this layer; their module installs its
// builder at start-up (SetBottomBar). Without one the lobby has no bar.
#include <functional>
#include <string_view>

#include "shell/SceneBase.h"

namespace platform {
class Node;
}
class UIGem;

class SceneLobby : public SceneBase {
public:
    static constexpr std::string_view SceneName() { return "SceneLobby"; }
    static void BuildScene();

    // Builds the bottom bar under the lobby's safe area.
    using BottomBarBuilder = std::function<void(platform::Node* parent)>;
    static void SetBottomBar(BottomBarBuilder build);

    UIGem* m_uiGem = nullptr;

    void OnEnable() override;
    void AndroidBackKey() override;
};
