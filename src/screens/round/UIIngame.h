#pragma once
// The round's HUD in the game scene: its canvas with the top bar, the bottom bar, the field-sized
// overlay area (speed-up notice, retrieve-balls hint) and the wiring to the round's managers.
//
//   GameField::Parts field = GameField::BuildGameField(root);
//   UIIngame::Build(field, root);
#include "platform/Behaviour.h"

namespace platform {
class Node;
}
namespace GameField {
struct Parts;
}
class UIIngameTop;
class UIIngameBottom;
class UIIngameMask;
class UIPopupSpeedUp;

class UIIngame : public platform::Behaviour {
public:
    static constexpr int kSortingOrder = 10;  // over the field, under the popups

    // Builds the HUD under parent (a root of its own when null) for the field's round and points
    // the round manager's speed-up notice and retrieve hint at the HUD's.
    static UIIngame* Build(GameField::Parts& field, platform::Node* parent = nullptr);

    UIIngameTop* m_top = nullptr;
    UIIngameBottom* m_bottom = nullptr;
    UIIngameMask* m_mask = nullptr;
    UIPopupSpeedUp* m_speedUp = nullptr;
    platform::Node* m_objRetrieveBallGuide = nullptr;
};
