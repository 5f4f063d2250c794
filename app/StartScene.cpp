#include "StartScene.h"

#include <string>

#include "DemoScene.h"
#include "platform/Log.h"
#include "round/DeveloperRound.h"
#include "shell/SceneIntro.h"

namespace app {

void BuildStartScene(const Options& options) {
    if (options.demo) {
        DemoScene::Build();
        return;
    }
    if (options.level) {
        if (DeveloperRound::Start(*options.level)) return;
        platform::Log::Error("Level " + std::to_string(*options.level) +
                             " cannot be played; starting the game");
    }
    SceneIntro::Build();
}

}  // namespace app
