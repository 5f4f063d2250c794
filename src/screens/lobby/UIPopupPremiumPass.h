#pragma once
// The pass: a list of level milestones, each paying 10 gems on the free track and 100 on the
// premium track once the player has cleared its level (both tracks are open to everyone). It
// opens a few rows above the first milestone still ahead. The banner advert is hidden while it
// is open.
#include <string_view>
#include <vector>

#include "platform/Routine.h"
#include "platform/ui/ListView.h"
#include "shell/PopupBaseAnimation.h"

namespace platform {
class Node;
namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

struct PassData;
class UIGem;

class UIPopupPremiumPass : public PopupBaseAnimation, public platform::ui::IListViewDataSource {
public:
    static constexpr std::string_view ClassName() { return "UIPopupPremiumPass"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    // The row the list opens on: three rows before the first one whose level is above the last
    // cleared level, not before the first row; the first row when every row is reached.
    static int JumpRow(const std::vector<PassData>& rows, int lastClearLevel);

    platform::Node* m_transRootUIGem = nullptr;
    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::Text* m_textExplain = nullptr;
    platform::ui::Button* m_btnClose = nullptr;
    platform::ui::ListView* scroller = nullptr;
    platform::ui::Text* m_textFreeHeader = nullptr;
    platform::ui::Text* m_textPayHeader = nullptr;
    platform::ui::RectTransform* m_rectFreeHeaderIcon = nullptr;
    platform::ui::RectTransform* m_rectPayHeaderIcon = nullptr;
    UIGem* m_uiGem = nullptr;
    int m_lastClearLevel = 0;

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;

    void SetText();
    void OnClickClose();
    void OnClickFree(PassData* passData);
    void OnClickPremium(PassData* passData);

    int GetNumberOfCells(platform::ui::ListView& list) override;
    float GetCellViewSize(platform::ui::ListView& list, int dataIndex) override;
    platform::ui::ListCellView* GetCellView(platform::ui::ListView& list, int dataIndex,
                                            int cellIndex) override;

protected:
    void OnAndroidBackKey() override;

private:
    void Collect(PassData* passData, bool isFree);
    platform::Routine ShowList();
    platform::Routine PlaceHeaders();
    platform::RoutineHandle m_coroutineShowList;
    platform::RoutineHandle m_coroutinePlaceHeaders;
};
