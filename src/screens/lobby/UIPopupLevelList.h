#pragma once
// The level list: every level on one winding path, five to a row, the highest levels at the top.
// It opens on the row of the last open level (in the middle of the view) and starts any level
// that is not locked through the ready popup, which opens over the list. The rows are cells of
// a recycling list, so 1000 levels scroll as lightly as ten.
//
// A plain popup: it opens and closes at once; the close button and the back key close it.
#include <array>
#include <string_view>
#include <vector>

#include "platform/Routine.h"
#include "platform/ui/ListView.h"
#include "screens/lobby/UILevelScrollItem.h"
#include "shell/PopupBase.h"

namespace platform {
class Node;
namespace ui {
class Button;
}  // namespace ui
}  // namespace platform

struct LevelData;
class UIGem;

class UIPopupLevelList : public PopupBase, public platform::ui::IListViewDataSource {
public:
    using Row = std::array<LevelData*, UILevelScrollItem::kLevelsPerRow>;

    static constexpr std::string_view ClassName() { return "UIPopupLevelList"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    // The rows of L levels (numbers 1..L, nullptr where no record has the number): row r, from
    // the top, holds the numbers R*5-4-5r .. R*5-5r of R = (L-1)/5+1 rows.
    static std::vector<Row> BuildRows(std::vector<LevelData>& levels);
    // The row the list opens on: the last open level's row brought to the middle of a view of
    // that height, not before the first row.
    static int JumpRow(int levelCount, int lastOpenLevel, float listHeight);

    platform::Node* m_transRootUIGem = nullptr;
    platform::ui::Button* m_btnClose = nullptr;
    platform::ui::ListView* scroller = nullptr;
    std::vector<Row> m_arrayLevelDatas;
    UIGem* m_uiGem = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void AndroidBackKey() override;

    void OnClickClose();
    void OnClickLevel(LevelData* levelData);

    int GetNumberOfCells(platform::ui::ListView& list) override;
    float GetCellViewSize(platform::ui::ListView& list, int dataIndex) override;
    platform::ui::ListCellView* GetCellView(platform::ui::ListView& list, int dataIndex,
                                            int cellIndex) override;

private:
    void SetText();
    platform::Routine ShowList();
    platform::RoutineHandle m_coroutineShowList;
};
