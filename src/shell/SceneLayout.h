#pragma once
// The parts every scene of the shell starts from: a root named after the scene's class (the
// driver and the dump find the scene by it), the world camera fitted to the screen, and the
// scene's interface canvas on the 720 x 1280 reference.
#include <string_view>

#include "tables/SoundTypes.h"

namespace platform {
class Node;
namespace ui {
class Image;
}
}  // namespace platform

namespace SceneLayout {

struct Parts {
    platform::Node* root = nullptr;
    platform::Node* canvas = nullptr;  // a child of root
};

Parts MakeScene(std::string_view sceneName);

// The scene's background picture under parent (UIBackground), drawn first: behind the 9:16
// column, over a dimmed copy that covers the rest of a wider screen. Returns the column's picture.
// With alignBottom the column's picture stands on the screen's bottom edge, so what it shows at
// its foot (the lobby's stage) keeps its place above the bottom bar on every shape.
platform::ui::Image* MakeBackground(platform::Node* parent, std::string_view spritePath,
                                    bool alignBottom = false);

// The background track the player chose (selectMusic of the user save data), and playing it.
SOUND_BGM_TYPE SelectedTrack();
void PlaySelectedMusic();

}  // namespace SceneLayout
