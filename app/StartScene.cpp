#include "StartScene.h"

#include "DemoScene.h"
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
    RegisterScreens();
    SceneIntro::Build();
}

}  // namespace app
