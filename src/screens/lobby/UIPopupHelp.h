#pragma once
// The help pages: one page per row of the help table (bricks, events, tiles), side by side on a
// strip that steps one page at a time with the arrow buttons or a swipe. Opens on the first page.
#include <string_view>
#include <vector>

#include "platform/Routine.h"
#include "shell/PopupBaseAnimation.h"

namespace platform {
class Node;
namespace ui {
class Button;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace platform

class UIHelpItem;

class UIPopupHelp : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupHelp"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    static constexpr float kStepSeconds = 0.25f;  // real time of one page step
    static constexpr float kSwipeDistance = 80;   // canvas units a drag must cover to turn the page

    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::Button* m_btnClose = nullptr;
    platform::Node* m_transRootItem = nullptr;
    std::vector<UIHelpItem*> m_arrayHelpItems;
    platform::ui::Button* m_btnPrev = nullptr;
    platform::ui::Button* m_btnNext = nullptr;
    platform::ui::Text* m_textPage = nullptr;
    platform::ui::ScrollRect* m_scroll = nullptr;

    int pageIndex() const { return m_pageIndex; }
    int pageCount() const { return m_pageCount; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;

    void SetText();
    void OnClickClose();
    void OnClickPrev();
    void OnClickNext();
    // Shows the page (clamped to the pages there are), sliding there or at once.
    void ShowPage(int page, bool slide);

protected:
    void OnAndroidBackKey() override;

private:
    void MakeItems();
    void SetPageButtons();
    void SetStripX(float x);
    int m_pageIndex = 0;
    int m_pageCount = 0;
    bool m_wasDragging = false;
    platform::RoutineHandle m_coroutineStep;
};
