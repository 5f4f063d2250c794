#pragma once
// The lobby: the hub between levels. The stage backdrop, the logo, the gem counter and the
// bottom bar with the play button and the six function buttons. Entering it shows the advert
// banner, runs the day-change check, plays the neon sound and the chosen track, and opens the
// daily bonus when it can be collected. The back key asks whether to quit.
#include <string_view>

#include "shell/SceneBase.h"

class UILobbyBottom;
class UIGem;

class SceneLobby : public SceneBase {
public:
    static constexpr std::string_view SceneName() { return "SceneLobby"; }
    static void BuildScene();

    UILobbyBottom* m_uiLobbyBottom = nullptr;
    UIGem* m_uiGem = nullptr;

    void OnEnable() override;
    void AndroidBackKey() override;
};
