#pragma once
// The shop's ball tab: every ball skin in a scrolling grid. Choosing one makes it the ball of the
// next volleys and moves the selection mark; closing the tab clears the new-ball marks.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/MathTypes.h"

namespace platform {
class Node;
}

class UIShopBall;
struct BallData;

class UIShopTapItem : public platform::Behaviour {
public:
    static constexpr int kColumns = 3;
    static constexpr platform::Vec2 kCellStep{212, 284};

    // The page (hidden) under parent.
    static UIShopTapItem* Build(platform::Node* parent, platform::Vec2 size);

    platform::Node* m_transBalls = nullptr;  // the scrolled content
    std::vector<UIShopBall*> m_arrayBalls;

    void OnEnable() override;
    void OnDisable() override;

    void OnClickBall(BallData* ballData);
};
