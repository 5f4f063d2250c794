#pragma once
// The colours behind the interface's texts: the faces of the three button colours and of the
// pads. Shared by the sprite generator (which paints them) and the style table (which checks
// every label against them), as plain 0xRRGGBB values so the generator can read them without
// the engine.
//
// A face runs from `top` at its upper edge to `bottom` at its lower edge. Button gloss stays in
// a band above the label's letters.
#include <cstdint>

namespace FaceColors {

struct Face {
    uint32_t top;
    uint32_t bottom;
};

inline constexpr Face kButtonGreen{0x0f7a3c, 0x074a24};
inline constexpr Face kButtonPink{0xc0187a, 0x740e4a};
inline constexpr Face kButtonBlue{0x1f5fd0, 0x12397e};
inline constexpr Face kButtonDisabled{0x4a4660, 0x2c2a3a};

inline constexpr Face kPopupPad{0x24185a, 0x100a2e};
inline constexpr Face kPopupTitle{0x7a2a9a, 0x3a0f5a};
inline constexpr Face kPanelInset{0x0a0620, 0x140c36};
inline constexpr Face kListCell{0x1e1550, 0x140d3a};
inline constexpr Face kListCellSelected{0x2a1c6a, 0x180f44};

}  // namespace FaceColors
