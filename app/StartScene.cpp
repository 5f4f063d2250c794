#include "StartScene.h"

#include "DemoScene.h"
#include "shell/SceneIntro.h"

namespace app {

void BuildStartScene(const Options& options) {
    if (options.demo) {
        DemoScene::Build();
        return;
    }
    SceneIntro::Build();
}

}  // namespace app
