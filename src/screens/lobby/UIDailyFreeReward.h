#pragma once
// One of the three daily free rewards: its gems, and a check once it was collected today.
#include <string_view>

#include "platform/Behaviour.h"

namespace platform {
class Node;
namespace ui {
class Text;
}
}  // namespace platform

class UIDailyFreeReward : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplateName = "UIDailyFreeReward";
    static platform::Node* BuildTemplate(platform::Node* parent);

    platform::ui::Text* m_textCount = nullptr;
    platform::Node* m_objCoin = nullptr;
    platform::Node* m_objCheck = nullptr;

    void SetData(int gems, bool isCollected);
};
