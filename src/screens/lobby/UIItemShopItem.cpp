/*
 * Builds a shop cell that can be switched between selling an item for gems and offering it for an
 * advert. SetGemItem and SetAdsItem choose the mode, swap the visible parts of the shared button
 * and store the item and the tap callback; CheckCount then refreshes whichever mode is active.
 * Stock changes and the advert wait are not pushed to the cell: it reads them from the item's save
 * data and from the local save. Two routines animate the count and the countdown, and their
 * handles must be stopped on a mode change so that neither writes into the other mode's cell.
 */
#include "screens/lobby/UIItemShopItem.h"

#include <string>

#include "platform/AnimationCurve.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerSetting.h"
#include "screens/lobby/LobbyAds.h"
#include "screens/lobby/LobbyLayout.h"
#include "services/Clock.h"
#include "shell/SpriteManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {

constexpr Vec2 kCellSize{600, 108};
constexpr Vec2 kButtonSize{210, 84};
constexpr float kButtonX = 180;
constexpr std::string_view kAddClip = "ItemAddAnimation";
constexpr std::string_view kAdsClip = "AdsButtonAnimation";
constexpr std::string_view kAdsIdleClip = "AdsButtonIdleAnimation";

// Derives the three button sprites from a colour word: "green" loads ui/button_green_normal,
// ui/button_green_pressed and ui/button_green_disabled. A new colour needs art under all three
// names.
ui::SpriteState Look(std::string_view color) {
    const std::string base = "ui/button_" + std::string(color);
    return {Sprite::Load(base + "_normal"), Sprite::Load(base + "_pressed"),
            Sprite::Load(base + "_disabled")};
}

ui::Text* MakeText(Node* parent, std::string_view name, float size, Vec2 box, Vec2 position) {
    ui::Text* text = UIStyle::MakeLabel(parent, name, size, box, position);
    text->SetWrap(false);
    text->SetBestFit(true, 16);
    return text;
}

// Points into the local save, at the moment from which the free item can be had again; null when
// there is no local save. Callers fetch it anew each time and do not keep it, so a replaced save
// is noticed.
const DateTime* AdsTime() {
    const auto* local = Data::User().userData.saveLocalData;
    return local ? &local->ingameItemShopAdsTime : nullptr;
}

}  // namespace

Node* UIItemShopItem::BuildTemplate(Node* parent) {
    Node* root = ui::MakeRect(kTemplateName, parent, kCellSize);
    auto* cell = root->AddBehaviour<UIItemShopItem>();
    cell->m_spritePadPurchaseGem = Sprite::Load("ui/list_cell");
    cell->m_spritePadPurchaseAds = Sprite::Load("ui/list_cell_selected");
    cell->m_imgPad = ui::MakeSliced(root, "m_imgPad", "ui/list_cell", 40, kCellSize);
    cell->m_imgPad->SetRaycastTarget(false);

    cell->m_imgItemIcon = ui::MakeImage(root, "m_imgItemIcon", "", {64, 64}, {-250, 0});
    cell->m_imgItemIcon->SetRaycastTarget(false);
    ui::AnimationClip add(std::string(kAddClip), 0.25f);
    // The icon swells to 1.35 within 0.1 s and is back at 1 after 0.25 s. That is slightly longer
    // than the 0.2 s counting step, so in a run of arrivals the next Play comes before the last
    // pop has ended.
    add.Add("", ui::AnimProperty::Scale, AnimationCurve{{0, 1}, {0.1f, 1.35f}, {0.25f, 1}});
    cell->m_animGetEffect = cell->m_imgItemIcon->node()->AddBehaviour<ui::AnimationPlayer>();
    cell->m_animGetEffect->AddClip(std::move(add));
    cell->m_textItemCount = MakeText(root, "m_textItemCount", 34, {80, 50}, {-172, 0});
    cell->m_textItemCount->SetColor(UIStyle::kYellow);
    cell->m_textItemName = MakeText(root, "m_textItemName", 28, {190, 60}, {-22, 0});
    cell->m_textAdsExplain = UIStyle::MakeLabel(root, "m_textAdsExplain", 24, {190, 84}, {-27, 0});
    cell->m_textAdsExplain->SetBestFit(true, 14);
    cell->m_textAdsExplain->SetColor(UIStyle::kCyan);

    cell->m_btnBuyItem =
        ui::MakeButton(root, "m_btnBuyItem",
                       {"ui/button_pink_normal", "ui/button_pink_pressed", "ui/button_pink_disabled", 56},
                       kButtonSize, {kButtonX, 0});
    Node* button = cell->m_btnBuyItem->node();
    ui::AnimationClip pulse(std::string(kAdsClip), 1, true);
    pulse.Add("", ui::AnimProperty::Scale, AnimationCurve{{0, 1}, {0.5f, 1.07f}, {1, 1}});
    // Holds the scale at 1 throughout. Switching to it from the looping pulse returns the button
    // to its normal size, wherever between 1 and 1.07 the pulse had got to.
    ui::AnimationClip idle(std::string(kAdsIdleClip), 0.05f);
    idle.Add("", ui::AnimProperty::Scale, AnimationCurve{{0, 1}, {0.05f, 1}});
    cell->m_animAdsEffect = button->AddBehaviour<ui::AnimationPlayer>();
    cell->m_animAdsEffect->AddClip(std::move(pulse));
    cell->m_animAdsEffect->AddClip(std::move(idle));

    cell->m_objPrice = ui::MakeRect("m_objPrice", button, kButtonSize);
    ui::Image* gem = ui::MakeImage(cell->m_objPrice, "m_rectGemIcon", "ui/icon_gem", {44, 44});
    gem->SetRaycastTarget(false);
    cell->m_rectGemIcon = gem->rectTransform();
    cell->m_textPrice = MakeText(cell->m_objPrice, "m_textPrice", 34, {140, 60}, {0, 2});

    cell->m_objAds = ui::MakeRect("m_objAds", button, kButtonSize);
    ui::Image* ads = ui::MakeImage(cell->m_objAds, "m_rectAdsIcon", "ui/icon_ad", {48, 48});
    ads->SetRaycastTarget(false);
    cell->m_rectAdsIcon = ads->rectTransform();
    // A child of the advert icon, so it disappears with the icon during the countdown, whatever
    // state LobbyAds gives the mark itself.
    ui::Image* noAds = ui::MakeImage(ads->node(), "m_objNoAds", "ui/icon_no_ad", {48, 48});
    noAds->SetRaycastTarget(false);
    cell->m_objNoAds = noAds->node();
    cell->m_textFree = MakeText(cell->m_objAds, "m_textFree", 32, {130, 60}, {0, 2});
    // Takes the same spot on the button as the free label and icon; CheckAdsTime shows either
    // those two or this text.
    cell->m_textRemainAdsTime = MakeText(cell->m_objAds, "m_textRemainAdsTime", 34, {180, 60}, {0, 2});
    return root;
}

// The button and the no-advert mark are used here unchecked, so the tree must be complete before
// the cell is enabled. The subscriptions are keyed by this, and OnDisable takes them back with the
// same key.
void UIItemShopItem::OnEnable() {
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
    LobbyAds::FollowNoAdsMark(this, m_objNoAds);
    m_btnBuyItem->onClick.Subscribe(this, [this] { OnClick(); });
}

void UIItemShopItem::OnDisable() {
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    LobbyAds::StopFollowing(this);
    m_btnBuyItem->onClick.Unsubscribe(this);
}

// Passes on the stored item as it is, so the callback gets null if the cell was set up without
// one.
void UIItemShopItem::OnClick() {
    if (m_actionClick) m_actionClick(m_itemData);
}

void UIItemShopItem::SetGemItem(ItemData* itemData, std::function<void(ItemData*)> actionClick) {
    m_isAds = false;
    m_itemData = itemData;
    m_actionClick = std::move(actionClick);
    // A timer left over from advert mode would end in CheckAdsTime and start the pulse on a gem
    // button; a count left running would go on stepping the count of the item shown before.
    StopRoutine(m_coroutineTimer);
    StopRoutine(m_coroutineAddEffect);
    m_objAds->SetActive(false);
    m_objPrice->SetActive(true);
    m_textAdsExplain->node()->SetActive(false);
    m_textItemName->node()->SetActive(true);
    m_imgPad->SetSprite(m_spritePadPurchaseGem);
    m_btnBuyItem->SetSprites(Look("pink"));
    m_animAdsEffect->Play(kAdsIdleClip);
    // Without an item the cell has already changed to its gem look, but keeps its former icon,
    // count and price.
    if (!itemData) return;
    LobbyLayout::SetPicture(m_imgItemIcon, SpriteManager::GetItem(itemData->type), kIconScale);
    // Starting from the present stock keeps items already owned from being counted up as new
    // arrivals. An item without save data counts as 0.
    m_prevCount = itemData->saveData ? itemData->saveData->count : 0;
    SetCountText(m_prevCount);
    UIStyle::SetPlainText(m_textPrice, std::to_string(itemData->price));
    SetText();
}

void UIItemShopItem::SetAdsItem(ItemData* itemData, std::function<void(ItemData*)> actionClick) {
    m_isAds = true;
    m_itemData = itemData;
    m_actionClick = std::move(actionClick);
    // Only the count-up is stopped here, since CheckAdsTime at the end stops the timer before
    // deciding whether to start another.
    StopRoutine(m_coroutineAddEffect);
    m_objAds->SetActive(true);
    m_objPrice->SetActive(false);
    m_textAdsExplain->node()->SetActive(true);
    m_textItemName->node()->SetActive(false);
    m_imgPad->SetSprite(m_spritePadPurchaseAds);
    m_btnBuyItem->SetSprites(Look("green"));
    if (itemData) LobbyLayout::SetPicture(m_imgItemIcon, SpriteManager::GetItem(itemData->type), kIconScale);
    // The advert gives a single item, so this is the size of the offer and not the stock.
    // m_prevCount is left alone, as advert mode does not read it.
    SetCountText(1);
    SetText();
    CheckAdsTime();
}

void UIItemShopItem::SetCountText(int count) {
    UIStyle::SetPlainText(m_textItemCount, "x" + std::to_string(count));
}

void UIItemShopItem::CheckCount() {
    if (m_isAds) {
        CheckAdsTime();
        return;
    }
    // A running count-up needs no restart: AddCount rereads the stock at each step, so if it is
    // counting from 3 to 5 and two more arrive, it carries on to 7.
    if (!m_itemData || !m_itemData->saveData || m_coroutineAddEffect.IsRunning()) return;
    const int count = m_itemData->saveData->count;
    // A cell that is not active starts nothing and leaves m_prevCount behind, so the next check
    // made while it is active still counts up the difference.
    if (count > m_prevCount && isActiveAndEnabled()) {
        m_coroutineAddEffect = StartRoutine(AddCount());
    } else if (count < m_prevCount) {
        // Items taken while the shop is open are shown at once; only arrivals count up.
        m_prevCount = count;
        SetCountText(count);
    }
}

// Waits before each step: with 2 shown and 5 in stock, the text turns to x3, x4 and x5 after about
// 0.2, 0.4 and 0.6 s, with a pop of the icon each time. The condition is tested again after every
// step, because item and stock can change during the wait.
Routine UIItemShopItem::AddCount() {
    while (m_itemData && m_itemData->saveData && m_prevCount < m_itemData->saveData->count) {
        co_await WaitSeconds(kCountStepSeconds);
        ++m_prevCount;
        SetCountText(m_prevCount);
        m_animGetEffect->Play(kAddClip);
    }
}

// Decides between offer and countdown from scratch, so it can be called at any moment in advert
// mode. Stopping the old timer first keeps repeated calls from leaving several countdowns running.
void UIItemShopItem::CheckAdsTime() {
    StopRoutine(m_coroutineTimer);
    const DateTime* time = AdsTime();
    // The item is free once the stored moment is reached, equality included; having no local save
    // also counts as free.
    const bool isAvailable = !time || time->ticks <= services::Clock::Now().ticks;
    m_textFree->node()->SetActive(isAvailable);
    m_rectAdsIcon->node()->SetActive(isAvailable);
    m_textRemainAdsTime->node()->SetActive(!isAvailable);
    m_animAdsEffect->Play(isAvailable ? kAdsClip : kAdsIdleClip);
    if (!isAvailable) {
        // Written at once so that the label does not show an old time until the routine runs, and
        // so that an inactive cell, which starts no routine, still has a current value.
        SetTimerText();
        if (isActiveAndEnabled()) m_coroutineTimer = StartRoutine(AdsTimer());
    }
}

void UIItemShopItem::SetTimerText() {
    if (const DateTime* time = AdsTime())
        UIStyle::SetPlainText(m_textRemainAdsTime,
                              services::Clock::FormatMinSec(services::Clock::Until(*time)));
}

// Compares with the clock every 0.3 s instead of counting down by itself, so waits that run long
// add no drift, and a changed end time is picked up on the next pass. Once the time is reached,
// CheckAdsTime turns the button back to the offer.
Routine UIItemShopItem::AdsTimer() {
    for (;;) {
        const DateTime* time = AdsTime();
        if (!time || time->ticks <= services::Clock::Now().ticks) break;
        SetTimerText();
        // Only this cell's own ten minutes are waited for here. The shop's advert gems are not
        // refilled from this countdown: the refill sets three, and run while one or two of the
        // hour's three were left it would hand out more than three an hour.
        co_await WaitSeconds(kTimerSeconds);
    }
    CheckAdsTime();
}

void UIItemShopItem::SetText() {
    // The texts of both modes are written whichever is showing, so the hidden ones are in the
    // right language too.
    UIStyle::SetKeyText(m_textFree, "Normal20");
    UIStyle::SetKeyText(m_textAdsExplain, "Normal163");
    // Must follow the new explanation text, as the choice between one and two lines depends on how
    // long that text is.
    LobbyLayout::FitOnOneOrTwoLines(*m_textAdsExplain, kExplainOneLineShare);
    if (m_itemData) UIStyle::SetKeyText(m_textItemName, m_itemData->name);
    // Drops a placement still waiting from an earlier call, so several text changes in one frame
    // lead to a single placement.
    StopRoutine(m_coroutinePlaceText);
    if (isActiveAndEnabled()) m_coroutinePlaceText = StartRoutine(PlaceTexts());
}

// Runs a frame after the texts were set, so that the icon and text pairs are arranged with the new
// strings in place. Both pairs are done, whichever mode is showing.
Routine UIItemShopItem::PlaceTexts() {
    co_await NextFrame();
    LobbyLayout::PlaceIconAndText(m_rectGemIcon, m_textPrice, 3, 3);
    LobbyLayout::PlaceIconAndText(m_rectAdsIcon, m_textFree, 3, 3);
}
