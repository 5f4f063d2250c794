#pragma once
// The colours of the neon guitar look, in one place so every picture agrees.
#include <array>

#include "Image.h"

namespace spritegen::palette {

// Night-stage backgrounds.
inline const Color kNight = Color::Hex(0x0b0620);
inline const Color kNightBlue = Color::Hex(0x0d1030);
inline const Color kPanel = Color::Hex(0x1a1140);
inline const Color kPanelEdge = Color::Hex(0x2a1d63);

// Neon tube colours used across the interface.
inline const Color kCyan = Color::Hex(0x35e8ff);
inline const Color kMagenta = Color::Hex(0xff3fd2);
inline const Color kViolet = Color::Hex(0x9d5bff);
inline const Color kAmber = Color::Hex(0xffb52e);
inline const Color kLime = Color::Hex(0x8dff4a);
inline const Color kRed = Color::Hex(0xff3b4f);
inline const Color kGold = Color::Hex(0xffd84a);
inline const Color kWhite = Color::Hex(0xffffff);
inline const Color kSteel = Color::Hex(0x8a93a8);
inline const Color kGem = Color::Hex(0x3cf2ff);

// The nine brick colours in enumeration order (blue, green, lightgreen, mint, orange, pink,
// purple, red, yellow). The bodies' lightness is spread (tools/colourcheck measures it under the
// colour-vision simulations), and each colour has its own inner pattern, so every pair stays
// apart for players who do not see hue well.
struct BrickColor {
    Color neon;   // the tube along the edge
    float body;   // how much of the colour the dark body keeps (centre), 0..1
    int pattern;  // inner pattern, see DrawBricks.cpp
};
inline const std::array<BrickColor, 9> kBrick = {{
    {Color::Hex(0x2f6dff), 0.22f, 0},  // blue: strings (lines across)
    {Color::Hex(0x19d35a), 0.30f, 1},  // green: frets (lines up)
    {Color::Hex(0xb8ff3c), 0.20f, 2},  // lightgreen: dots
    {Color::Hex(0x3dffd8), 0.34f, 3},  // mint: rising diagonals
    {Color::Hex(0xff8a1c), 0.36f, 4},  // orange: chevrons
    {Color::Hex(0xff6ad5), 0.42f, 5},  // pink: sound-hole rings
    {Color::Hex(0x9848ff), 0.44f, 6},  // purple: cross-hatch
    {Color::Hex(0xff2841), 0.24f, 7},  // red: waves
    {Color::Hex(0xffe03a), 0.40f, 8},  // yellow: plus signs
}};

// Gate colours 1..3.
inline const std::array<Color, 3> kGate = {Color::Hex(0x35e8ff), Color::Hex(0xff3fd2), Color::Hex(0xffb52e)};

}  // namespace spritegen::palette
