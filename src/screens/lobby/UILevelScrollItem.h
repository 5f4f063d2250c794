#pragma once
// One row of the level list: five levels on a neon path. Rows alternate direction so that
// consecutive levels form one winding path up the list: on odd rows (counted from the top, from
// 0) the row's k-th level stands at place k from the left, on even rows at place 4 - k. A place
// whose level does not exist stays empty.
#include <array>
#include <functional>
#include <string_view>

#include "platform/ui/ListView.h"

namespace platform {
class Node;
namespace ui {
class Image;
}  // namespace ui
}  // namespace platform

struct LevelData;
class UILevelItem;

class UILevelScrollItem : public platform::ui::ListCellView {
public:
    static constexpr std::string_view kTemplateName = "UILevelScrollItem";
    static constexpr int kLevelsPerRow = 5;
    static constexpr float kRowHeight = 130;
    static constexpr float kItemGap = 124;  // between the centres of two places

    static platform::Node* BuildTemplate(platform::Node* parent);

    // The place (0 = left) of the row's k-th level on row d.
    static int PlaceOf(int rowIndex, int k);

    std::array<UILevelItem*, kLevelsPerRow> m_arrayLevelItem{};
    std::function<void(LevelData*)> m_actionSelectLevel;

    // The row's levels in increasing order (nullptr for a missing level).
    void SetData(int rowIndex, const std::array<LevelData*, kLevelsPerRow>& levels,
                 std::function<void(LevelData*)> actionSelectLevel);
    void SetText();

private:
    // The path: segments between neighbouring places and the rise to the row above.
    std::array<platform::ui::Image*, kLevelsPerRow - 1> m_pathAcross{};
    platform::ui::Image* m_pathUpLeft = nullptr;
    platform::ui::Image* m_pathUpRight = nullptr;
};
