/*
 * Runs the shop popup: it holds one tab button and one page per shop type and shows the page that
 * m_type selects. SetData and OnClickTap both set m_type and then call ShowTab, which is the one
 * place that matches tabs and pages to it. OnEnable stops game time, and OnDisable either starts
 * it again or leaves that to the gem-reward popup. OnDisable also resets m_type to NONE, which is
 * how the next OnEnable knows that no tab has been chosen yet.
 */
#include "screens/lobby/UIPopupShop.h"

#include "platform/Node.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerSetting.h"
#include "progression/ControllerUser.h"
#include "screens/lobby/LobbyLayout.h"
#include "screens/lobby/UIPopupRewardAdsGem.h"
#include "screens/lobby/UIShopTapButton.h"
#include "screens/lobby/UIShopTapGemstone.h"
#include "screens/lobby/UIShopTapItem.h"
#include "services/AnalyticsManager.h"
#include "shell/SoundFacade.h"
#include "shell/UIGem.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {

constexpr Vec2 kBodySize{680, 1000};
constexpr Vec2 kTabSize{270, 96};
// The tabs reach from 368 to 464 and the page below them from -464 to 356, which leaves 12 between
// them and 36 to the body's edges at 500 and -500.
constexpr float kTabY = 416;
constexpr Vec2 kPageSize{640, 820};
constexpr float kPageY = -54;

// Turns a shop type into its array index; the enum's values therefore fix the array layout and
// have to stay below kTabSlots.
constexpr size_t Slot(SHOP_TYPE type) {
    return static_cast<size_t>(type);
}

}  // namespace

// Returns null when the popup could not be opened. If OnEnable has already picked the gem tab,
// SetData replaces that choice.
UIPopupShop* UIPopupShop::Open(SHOP_TYPE type) {
    auto* shop = UIManager::Instance().OpenPopup<UIPopupShop>();
    if (shop) shop->SetData(type);
    return shop;
}

Node* UIPopupShop::BuildTemplate(Node* parent) {
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBodySize);
    auto* popup = shell.root->AddBehaviour<UIPopupShop>();
    popup->m_transRootUIGem = LobbyLayout::MakeGemAnchor(shell.root);
    UIStyle::MakePad(shell.body);
    popup->m_arrayTapButton[Slot(SHOP_TYPE::GEM)] =
        UIShopTapButton::Build(shell.body, "m_arrayTapButton_0", "ui/icon_gem", kTabSize, {-145, kTabY});
    popup->m_arrayTapButton[Slot(SHOP_TYPE::BALL)] =
        UIShopTapButton::Build(shell.body, "m_arrayTapButton_2", "ui/icon_ball", kTabSize, {145, kTabY});
    popup->m_arrayShopItems[Slot(SHOP_TYPE::GEM)] = UIShopTapGemstone::Build(shell.body, kPageSize)->node();
    popup->m_arrayShopItems[Slot(SHOP_TYPE::BALL)] = UIShopTapItem::Build(shell.body, kPageSize)->node();
    // The unused slot holds null, so loops over these arrays test each entry.
    for (Node* page : popup->m_arrayShopItems)
        if (page) page->SetLocalPosition({0, kPageY, 0});
    popup->m_btnClose = LobbyLayout::MakeCloseButton(shell.body, kBodySize);
    return shell.root;
}

void UIPopupShop::OnEnable() {
    PopupBaseAnimation::OnEnable();
    // A round behind the shop stands still; the shop's own motion runs on real time.
    Time::SetTimeScale(0);
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
    Controller::User::CheckNewDate();
    for (size_t i = 0; i < kTabSlots; ++i) {
        if (!m_arrayTapButton[i]) continue;
        // OnDisable hides the tab buttons, so they are switched on again here.
        m_arrayTapButton[i]->node()->SetActive(true);
        m_arrayTapButton[i]->SetData(static_cast<SHOP_TYPE>(i), [this](SHOP_TYPE type) { OnClickTap(type); });
    }
    if (!m_uiGem) m_uiGem = UIGem::Attach(m_transRootUIGem, true);
    AnalyticsManager::Instance().EnterShop();
    // A type set before enabling is kept; only an opening without one falls back to the gem tab.
    if (m_type == SHOP_TYPE::NONE) SetData(SHOP_TYPE::GEM);
}

void UIPopupShop::OnDisable() {
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    // Closed by the player, not by the app quitting: only then does the gem reward follow.
    const bool closed = !World::Get().isTearingDown();
    // Uses m_type, so it has to run before the reset below. With 2 rewards left, closing on the
    // gem tab opens the reward popup and time stays at 0; closing on the ball tab, or with 0
    // rewards left, sets time back to 1.
    if (closed && Data::User().shopPopupAdsRewardCount > 0 && m_type == SHOP_TYPE::GEM) {
        // Game time stays stopped: the gem-reward popup starts it again when it closes.
        SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::popup_open);
        UIManager::Instance().OpenPopup<UIPopupRewardAdsGem>();
    } else {
        Time::SetTimeScale(1);
    }
    m_type = SHOP_TYPE::NONE;
    // Hides both pages, so the next opening shows only the one ShowTab turns on.
    for (size_t i = 0; i < kTabSlots; ++i) {
        if (m_arrayTapButton[i]) m_arrayTapButton[i]->node()->SetActive(false);
        if (m_arrayShopItems[i]) m_arrayShopItems[i]->SetActive(false);
    }
    PopupBaseAnimation::OnDisable();
}

void UIPopupShop::SetData(SHOP_TYPE type) {
    m_type = type;
    ShowTab();
}

// Sets tabs and pages in both directions on each call, so it needs no knowledge of the tab shown
// before.
void UIPopupShop::ShowTab() {
    const size_t open = Slot(m_type);
    for (size_t i = 0; i < kTabSlots; ++i) {
        if (m_arrayTapButton[i]) m_arrayTapButton[i]->SetEnable(i == open);
        if (m_arrayShopItems[i]) m_arrayShopItems[i]->SetActive(i == open);
    }
}

void UIPopupShop::SetText() {
    for (UIShopTapButton* tab : m_arrayTapButton)
        if (tab) tab->SetText();
}

void UIPopupShop::OnClickTap(SHOP_TYPE type) {
    // Pressing the tab already open changes nothing.
    if (type == m_type) return;
    m_type = type;
    ShowTab();
}

// Only the close button is wired here; the tab buttons get their handler through SetData in
// OnEnable.
void UIPopupShop::AddButtonEvent() {
    m_btnClose->onClick.Subscribe(this, [this] { OnClickClose(); });
}

void UIPopupShop::RemoveButtonEvent() {
    m_btnClose->onClick.Unsubscribe(this);
}

void UIPopupShop::OnClickClose() {
    if (Data::User().shopPopupAdsRewardCount == 0 && m_type != SHOP_TYPE::GEM)
        SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    Close();
}

// What follows a close is decided in OnDisable, so the back key leads to the same reward popup or
// time restart as the button.
void UIPopupShop::OnAndroidBackKey() {
    Close();
}
