#pragma once
// The selected ball's look as the round uses it: its radius (the ball table's units, 10 to 12:
// hundredths of a world unit) and its icon. A game without a selected ball (no ball table) gets
// the medium radius and ball 0's icon.
#include <cstdint>
#include <memory>

namespace platform {
class Sprite;
}

struct BallLook {
    int32_t index = 0;
    float radius = 11.f;
    std::shared_ptr<const platform::Sprite> sprite;

    static BallLook Selected();
};
