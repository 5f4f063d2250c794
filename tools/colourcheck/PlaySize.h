#pragma once
// Pictures as the player sees them: drawn by the sprite generator's own drawers at their
// resolution, laid on the field's night backdrop and averaged down to the on-screen size of a
// cell in a round (45 pixels on the 540 x 960 screen).
#include <vector>

#include "ColourScience.h"

namespace colourcheck {

inline constexpr int kPlaySize = 45;

struct PlayPicture {
    int size = kPlaySize;
    std::vector<Rgb> srgb;     // row by row
    std::vector<bool> inside;  // the part that is measured (the brick's face, the gate's disc)
    const Rgb& At(int x, int y) const { return srgb[static_cast<size_t>(y * size + x)]; }
    bool In(int x, int y) const { return inside[static_cast<size_t>(y * size + x)]; }
};

// Brick `color` (0..8) of `shape` (0 square ... 4 circle); the centre box where the hit-point
// number is drawn is left out of `inside`.
PlayPicture Brick(int shape, int color);
// Gate `gate` (0..2), its entry or exit.
PlayPicture Gate(int gate, bool enter);

// Loads the game data the drawers need (brick outlines) once.
bool LoadArt(const char* resourceRoot, const char* manifest);

}  // namespace colourcheck
