#include "StartScene.h"

#include <string>

#include "DemoScene.h"
#include "ShowcaseScene.h"
#include "platform/Log.h"
#include "progression/ControllerIngame.h"
#include "round/DeveloperRound.h"
#include "round/RoundReplay.h"
#include "screens/lobby/LobbyMenuScreens.h"
#include "screens/lobby/ShopRewardScreens.h"
#include "screens/round/RoundScreenTemplates.h"
#include "shell/SceneIntro.h"

namespace app {

void RegisterScreens() {
    // Every popup under its class name, so the scenes and the round open them by name, and the
    // openers between the screens of different modules.
    RoundScreenTemplates::Register();
    ShopRewardScreens::Register();
    LobbyMenuScreens::Register();
}

void BuildStartScene(const Options& options) {
    if (options.demo) {
        DemoScene::Build();
        return;
    }
    if (options.showcase) {
        if (ShowcaseScene::Build(options.showcase)) return;
        platform::Log::Error("Showcase page " + std::to_string(options.showcase) +
                             " cannot be built; starting the game");
    }
    RegisterScreens();
    if (options.classicTurn) Controller::Ingame::SetClassicStartTurn(*options.classicTurn);
    if (options.replay) {
        RoundReplay::Start(*options.replay);  // a refusal ends the run with its reason
        return;
    }
    if (options.level) {
        // A developer's way into one level; the round's popups are registered above.
        if (DeveloperRound::Start(*options.level, options.balls.value_or(0))) return;
        platform::Log::Error("Level " + std::to_string(*options.level) +
                             " cannot be played; starting the game");
    }
    SceneIntro::Build();
}

}  // namespace app
