/*
 * Shows the help table as a horizontal strip of pages behind a mask, one page in view at a time.
 * OnEnable binds the items to the table, fills their texts and jumps to the first page. Arrow taps
 * and released swipes both go through ShowPage, which clamps the index, updates the pager and
 * slides the strip. Update watches the scroll view for the moment a drag ends.
 */
#include "screens/lobby/UIPopupHelp.h"

#include <algorithm>
#include <string>

#include "motion/Tween.h"
#include "platform/Node.h"
#include "platform/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerSetting.h"
#include "screens/lobby/LobbyLayout.h"
#include "screens/lobby/UIHelpItem.h"
#include "shell/SoundFacade.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {

constexpr Vec2 kBodySize{640, 820};
constexpr float kPagerY = -320;

void PlayButtonSound() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
}

}  // namespace

Node* UIPopupHelp::BuildTemplate(Node* parent) {
    // MakeItems creates pages by this template name, so it has to be registered before the popup
    // is enabled; the check keeps a second build from registering it again.
    if (!Templates::Has(UIHelpItem::kTemplateName))
        Templates::Register(UIHelpItem::kTemplateName, &UIHelpItem::BuildTemplate);
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBodySize);
    auto* popup = shell.root->AddBehaviour<UIPopupHelp>();
    UIStyle::MakePad(shell.body);
    popup->m_textTitle = UIStyle::MakeTitle(shell.body, kBodySize.x);
    popup->m_btnClose = LobbyLayout::MakeCloseButton(shell.body, kBodySize);

    const Vec2 page{UIHelpItem::kPageWidth, UIHelpItem::kPageHeight};
    Node* view = ui::MakeRect("Pages", shell.body, page, {0, 30});
    view->AddBehaviour<ui::Image>()->SetColor(Color::Clear());  // swipes anywhere on the page
    view->AddBehaviour<ui::RectMask>();
    popup->m_scroll = view->AddBehaviour<ui::ScrollRect>();
    popup->m_scroll->SetAxes(true, false);
    // Without inertia the strip does not coast after a release, which leaves the last part of the
    // movement to ShowPage.
    popup->m_scroll->SetInertia(false);
    popup->m_transRootItem = ui::MakeRect("m_transRootItem", view, page);
    // The strip hangs from the view's left edge, so x = 0 shows page 0 and page n stands at minus
    // n page widths. ShowPage and Update both count on this.
    ui::RectTransform::Of(popup->m_transRootItem)->Set({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {page.x, 0});
    auto* strip = popup->m_transRootItem->AddBehaviour<ui::LayoutGroup>(ui::LayoutAxis::Horizontal);
    strip->SetStretchAcross(true);
    popup->m_scroll->SetContent(ui::RectTransform::Of(popup->m_transRootItem));

    popup->m_btnPrev = UIStyle::MakeIconButton(shell.body, "m_btnPrev", "ui/icon_back", {-200, kPagerY}, 76);
    popup->m_btnNext = UIStyle::MakeIconButton(shell.body, "m_btnNext", "ui/icon_back", {200, kPagerY}, 76);
    // The back arrow turned half round serves as the next arrow.
    popup->m_btnNext->node()->SetLocalRotationZ(180);
    popup->m_textPage = UIStyle::MakeLabel(shell.body, "m_textPage", 32, {240, 60}, {0, kPagerY});
    popup->m_textPage->SetWrap(false);
    popup->m_textPage->SetColor(UIStyle::kDimText);
    return shell.root;
}

void UIPopupHelp::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
    // Items must exist and be bound before SetText fills them and before ShowPage clamps against
    // the page count.
    MakeItems();
    SetText();
    // Forgets a drag cut off when the popup was last hidden, so the first Update does not take it
    // for a released swipe.
    m_wasDragging = false;
    ShowPage(0, false);
}

void UIPopupHelp::OnDisable() {
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    StopRoutine(m_coroutineStep);
    PopupBaseAnimation::OnDisable();
}

void UIPopupHelp::MakeItems() {
    // Made once; bound again at every opening, since the table's records are rebuilt when a cloud
    // copy is applied.
    const auto& pages = Data::Help().helpDatas;
    // Adds just the missing items. If one cannot be made the loop ends, and the popup shows the
    // pages it has: with 5 records and 3 items, 3 pages.
    while (m_arrayHelpItems.size() < pages.size()) {
        Node* made = Templates::Instantiate(UIHelpItem::kTemplateName, m_transRootItem);
        auto* item = made ? made->GetBehaviour<UIHelpItem>() : nullptr;
        if (!item) break;
        m_arrayHelpItems.push_back(item);
    }
    const size_t shown = std::min(pages.size(), m_arrayHelpItems.size());
    for (size_t i = 0; i < m_arrayHelpItems.size(); ++i) {
        // Items beyond the table's length are hidden and unbound, so they keep no pointer to an
        // old record.
        m_arrayHelpItems[i]->node()->SetActive(i < shown);
        m_arrayHelpItems[i]->SetData(i < shown ? &pages[i] : nullptr);
    }
    // The strip stays at least one page wide, even with an empty table.
    const float width = UIHelpItem::kPageWidth * static_cast<float>(std::max<size_t>(1, shown));
    ui::RectTransform::Of(m_transRootItem)->SetSizeDelta({width, 0});
    m_pageCount = static_cast<int>(shown);
}

void UIPopupHelp::SetText() {
    UIStyle::SetKeyText(m_textTitle, "Normal305");
    for (UIHelpItem* item : m_arrayHelpItems) item->SetText();  // unbound items keep quiet
}

// Sets the index and pager at once, then moves the strip. Stepping past either end lands on the
// nearest page, and with no pages the index stays 0.
void UIPopupHelp::ShowPage(int page, bool slide) {
    m_pageIndex = std::clamp(page, 0, std::max(0, pageCount() - 1));
    SetPageButtons();
    // Two slides must not move the strip together. The new one starts from where the strip stands
    // now, so a quick second tap carries on without a jump.
    StopRoutine(m_coroutineStep);
    const float target = -UIHelpItem::kPageWidth * static_cast<float>(m_pageIndex);
    if (!slide || !isActiveAndEnabled()) {
        SetStripX(target);
        return;
    }
    const float from = ui::RectTransform::Of(m_transRootItem)->anchoredPosition().x;
    m_coroutineStep = StartRoutine(Util::Tween::TweenFloat(from, target, kStepSeconds, true,
                                                           Util::EasingCurve::EASING_TYPE::easeOutCubic, {},
                                                           [this](float x) { SetStripX(x); }));
}

void UIPopupHelp::SetStripX(float x) {
    // Ends the scroll view's own movement first, so it does not work against the position set
    // here.
    m_scroll->StopMovement();
    m_scroll->SetContentAnchoredPosition({x, 0});
}

void UIPopupHelp::SetPageButtons() {
    const int count = pageCount();
    m_btnPrev->SetInteractable(m_pageIndex > 0);
    m_btnNext->SetInteractable(m_pageIndex + 1 < count);
    // Pages are counted from 1 for the player: index 0 of 5 reads "1 / 5", and an empty table
    // reads "0 / 0".
    UIStyle::SetPlainText(m_textPage,
                          std::to_string(count == 0 ? 0 : m_pageIndex + 1) + " / " + std::to_string(count));
}

void UIPopupHelp::Update() {
    // A released swipe turns at most one page, the way it was dragged; a short one springs back.
    const bool dragging = m_scroll->dragging();
    if (m_wasDragging && !dragging) {
        const float x = ui::RectTransform::Of(m_transRootItem)->anchoredPosition().x;
        // Distance from the current page's resting place, negative when dragged left. On page 1, a
        // strip left 100 units further left gives -100, past the limit of 80, so page 2 follows;
        // at -60 the page stays and ShowPage slides it back.
        const float moved = x + UIHelpItem::kPageWidth * static_cast<float>(m_pageIndex);
        int page = m_pageIndex;
        if (moved < -kSwipeDistance) ++page;
        if (moved > kSwipeDistance) --page;
        ShowPage(page, true);
    }
    m_wasDragging = dragging;
}

void UIPopupHelp::AddButtonEvent() {
    m_btnClose->onClick.Subscribe(this, [this] { OnClickClose(); });
    m_btnPrev->onClick.Subscribe(this, [this] { OnClickPrev(); });
    m_btnNext->onClick.Subscribe(this, [this] { OnClickNext(); });
}

void UIPopupHelp::RemoveButtonEvent() {
    // Takes off by the same key what AddButtonEvent put on; a button added there needs its line
    // here too, as the lambdas hold this popup.
    m_btnClose->onClick.Unsubscribe(this);
    m_btnPrev->onClick.Unsubscribe(this);
    m_btnNext->onClick.Unsubscribe(this);
}

void UIPopupHelp::OnClickClose() {
    PlayButtonSound();
    Close();
}

void UIPopupHelp::OnClickPrev() {
    PlayButtonSound();
    // No range check is needed here or in OnClickNext, since ShowPage clamps the index.
    ShowPage(m_pageIndex - 1, true);
}

void UIPopupHelp::OnClickNext() {
    PlayButtonSound();
    ShowPage(m_pageIndex + 1, true);
}

void UIPopupHelp::OnAndroidBackKey() {
    OnClickClose();
}
