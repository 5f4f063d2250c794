#pragma once
// The music list: every background track, to choose the one that plays or to buy one whose
// level has been reached. Buying checks the gems first: with too few the gem shop opens and
// nothing is paid. Closing it clears the lobby's new-track mark.
#include <string_view>

#include "platform/Routine.h"
#include "platform/ui/ListView.h"
#include "shell/PopupBaseAnimation.h"

namespace platform {
class Node;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace platform

struct MusicData;
class UIGem;

class UIPopupMusic : public PopupBaseAnimation, public platform::ui::IListViewDataSource {
public:
    static constexpr std::string_view ClassName() { return "UIPopupMusic"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    platform::Node* m_transRootUIGem = nullptr;
    platform::ui::Button* m_btnClose = nullptr;
    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::ListView* scroller = nullptr;
    UIGem* m_uiGem = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;

    void SetText();
    void OnClickClose();
    void OnClickMusic(MusicData* musicData);

    int GetNumberOfCells(platform::ui::ListView& list) override;
    float GetCellViewSize(platform::ui::ListView& list, int dataIndex) override;
    platform::ui::ListCellView* GetCellView(platform::ui::ListView& list, int dataIndex,
                                            int cellIndex) override;

protected:
    void OnAndroidBackKey() override;

private:
    platform::Routine ShowList();
    platform::RoutineHandle m_coroutineShowList;
};
