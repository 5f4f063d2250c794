#include "StartScene.h"

#include "DemoScene.h"

namespace app {

void BuildStartScene(const Options& options) {
    if (options.demo) {
        DemoScene::Build();
        return;
    }
    // The game's own start (the intro scene) goes here once the scenes exist; until then the
    // developer scene is the start scene too.
    DemoScene::Build();
}

}  // namespace app
