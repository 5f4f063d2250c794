#pragma once
// The game scene: the round's field (built by the round, GameField::BuildGameField) for the
// level prepared by Controller::Ingame::InitData. Entering it shows the advert banner only on
// screens taller than 35:18 (where it leaves the field room), starts the chosen track, and lets
// the round open its screens through the popup manager. The back key pauses the round.
#include <string_view>

#include "shell/SceneBase.h"

class SceneGame : public SceneBase {
public:
    static constexpr std::string_view SceneName() { return "SceneGame"; }
    static void BuildScene();

    static constexpr float kBannerAspect = 1.9444444f;  // 35:18, height over width
    // Whether a screen of that aspect (height / width) shows the banner in the game scene.
    static bool IsShowBanner(float aspect) { return aspect > kBannerAspect; }

    void OnEnable() override;
    void OnDisable() override;
    void AndroidBackKey() override;
};
