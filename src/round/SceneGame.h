#pragma once
// The game scene: the round's field (built by the round, GameField::BuildGameField) for the
// level prepared by Controller::Ingame::InitData. Entering it shows the advert banner only on
// screens taller than 35:18 (where it leaves the field room), starts the chosen track, and lets
// the round open its screens through the popup manager. The back key pauses the round.
//
// The HUD over the field and the popups the round opens belong to the screens above this layer;
// their module installs them here at start-up (SetHud, SetRoundScreens). Without them the field
// plays on its own: no HUD, and the round's screens count as closed (round/RoundScreens.h).
#include <functional>
#include <string_view>

#include "shell/SceneBase.h"

namespace platform {
class Node;
}
namespace GameField {
struct Parts;
}
class IRoundScreens;

class SceneGame : public SceneBase {
public:
    static constexpr std::string_view SceneName() { return "SceneGame"; }
    static void BuildScene();

    // Builds the HUD under the scene's root for the field just built.
    using HudBuilder = std::function<void(GameField::Parts& field, platform::Node* root)>;
    static void SetHud(HudBuilder build);
    // The round's screens for every game scene from now on (not owned); nullptr removes them.
    static void SetRoundScreens(IRoundScreens* screens);

    static constexpr float kBannerAspect = 1.9444444f;  // 35:18, height over width
    // Whether a screen of that aspect (height / width) shows the banner in the game scene.
    static bool IsShowBanner(float aspect) { return aspect > kBannerAspect; }

    void OnEnable() override;
    void OnDisable() override;
    void AndroidBackKey() override;
};
