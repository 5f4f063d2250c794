/*
 * Builds three popups about start items and keeps them in step with the item tables, the player's
 * stock and the language. BuildTemplate creates the nodes; SetData later stores which item or list
 * to show and fills them in, and the language event fills them again. In the shop and the guide
 * the item is a StartItemData owned elsewhere and held by raw pointer, so it has to outlive the
 * popup's use of it. Both pass their result to the round through Ingame::SetFirstUseItem, while
 * the explanation page only displays.
 */
#include "screens/round/UIPopupStartItems.h"

#include <algorithm>
#include <string>

#include "motion/TransformUtil.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerItem.h"
#include "progression/ControllerSetting.h"
#include "round/SceneGame.h"
#include "screens/round/RoundLinks.h"
#include "screens/round/RoundUi.h"
#include "screens/round/UIReadyItem.h"
#include "services/AdManager.h"
#include "shell/SpriteManager.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {

namespace Ingame = Controller::Ingame;

// Looks the type up in the round's list of enabled start items. The guide uses the answer to turn
// a tap into a toggle.
bool IsChosen(START_ITEM_TYPE type) {
    const auto& list = Data::Ingame().m_listEnableStartItem;
    return std::find(list.begin(), list.end(), type) != list.end();
}

// Moves a node vertically and keeps its x, so rows, title and close button can be restacked
// without knowing their columns. A node without a RectTransform is left alone.
void SetRectY(Node* node, float y) {
    if (auto* rect = ui::RectTransform::Of(node)) {
        Vec2 p = rect->anchoredPosition();
        rect->SetAnchoredPosition({p.x, y});
    }
}

}  // namespace

// --- start-item shop ------------------------------------------------------------------------------

Node* UIPopupShopStartItem::BuildTemplate(Node* parent) {
    constexpr Vec2 kBody{620, 560};
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBody);
    auto* popup = shell.root->AddBehaviour<UIPopupShopStartItem>();
    Node* body = shell.body;
    UIStyle::MakePad(body);
    popup->m_textTitle = UIStyle::MakeTitle(body, kBody.x);
    popup->m_btnClose = UIStyle::MakeIconButton(body, "m_btnClose", "ui/icon_close", {0, 0}, 80);
    if (auto* rect = ui::RectTransform::Of(popup->m_btnClose->node()))
        rect->Place({1, 1}, {14, 14}, {80, 80});

    // Two offers side by side: one for gems, one for an advert.
    auto offer = [body](const char* name, float x) {
        // With centres at -140 and 140 and a width of 250, the cells span -265 to -15 and 15 to
        // 265. That leaves a gap of 30 and stays inside the 620 wide body; the buy buttons reuse
        // the same two centres.
        ui::Image* cell = ui::MakeSliced(body, name, "ui/list_cell", 40, {250, 230}, {x, 10});
        cell->SetRaycastTarget(false);
        return cell->node();
    };
    Node* gemCell = offer("GemOffer", -140);
    Node* adCell = offer("AdOffer", 140);
    // The pictures start without a sprite because the item is not known yet; Refresh supplies it
    // once SetData has run.
    popup->m_imgItemIconByGem = ui::MakeImage(gemCell, "m_imgItemIconByGem", "", {80, 80}, {0, 20});
    popup->m_imgItemIconByAds = ui::MakeImage(adCell, "m_imgItemIconByAds", "", {80, 80}, {0, 20});
    popup->m_imgItemIconByGem->SetRaycastTarget(false);
    popup->m_imgItemIconByAds->SetRaycastTarget(false);
    // Each offer gives one; what the player holds stands apart under the title, so the gem offer
    // does not read "x0" as if it gave none.
    for (Node* cell : {gemCell, adCell}) {
        ui::Text* gives = RoundUi::MakeLabel(cell, "Count", 30, {200, 40}, {0, -70});
        gives->SetText("+1");
        gives->SetColor(UIStyle::kYellow);
    }
    Node* stock = ui::MakeRect("Stock", body, {200, 44}, {0, 170});
    popup->m_imgStockIcon = ui::MakeImage(stock, "Icon", "", {46, 46}, {-34, 0});
    popup->m_imgStockIcon->SetRaycastTarget(false);
    popup->m_textItemCount = RoundUi::MakeLabel(stock, "m_textItemCount", 32, {90, 44}, {26, 0});
    popup->m_textItemCount->SetWrap(false);
    popup->m_textItemCount->SetAlignment(TextAnchor::MiddleLeft);
    popup->m_textItemCount->SetColor(UIStyle::kDimText);

    auto buyGem =
        UIStyle::MakeButton(body, "m_btnBuyGem", UIStyle::ButtonColor::Pink, {230, 96}, {-140, -190});
    popup->m_btnBuyGem = buyGem.button;
    // The button's own label is blanked: the price gets a separate label, shifted right to leave
    // room for the gem.
    buyGem.label->SetText("");
    ui::Image* gem = ui::MakeImage(buyGem.button->node(), "GemIcon", "ui/icon_gem", {48, 48}, {-60, 2});
    gem->SetRaycastTarget(false);
    popup->m_textPrice = RoundUi::MakeLabel(buyGem.button->node(), "m_textPrice", 36, {120, 70}, {24, 2});
    popup->m_textPrice->SetWrap(false);

    auto buyAds =
        UIStyle::MakeButton(body, "m_btnBuyAds", UIStyle::ButtonColor::Green, {230, 96}, {140, -190});
    popup->m_btnBuyAds = buyAds.button;
    popup->m_textFree = buyAds.label;
    // The label moves right to make room for the advert icon: it spans -37 to 93, and the icon, 54
    // wide at -68, ends at -41.
    if (auto* rect = ui::RectTransform::Of(buyAds.label->node()))
        rect->Place(ui::kCenter, {28, 2}, {130, 70});
    ui::Image* ad = ui::MakeImage(buyAds.button->node(), "AdIcon", "ui/icon_ad", {54, 54}, {-68, 2});
    ad->SetRaycastTarget(false);
    // A child of the advert icon, so it lies over the icon and follows it. SetNoAds switches only
    // this node and leaves the button clickable.
    ui::Image* noAds = ui::MakeImage(ad->node(), "m_objNoAds", "ui/icon_no_ad", {54, 54});
    noAds->SetRaycastTarget(false);
    popup->m_objNoAds = noAds->node();
    return shell.root;
}

// Keeps the pointer rather than a copy, so later refreshes read the item's current count and
// price.
void UIPopupShopStartItem::SetData(StartItemData* startItemData) {
    m_startItemData = startItemData;
    Refresh();
}

// Can run before SetData has named an item; Refresh then returns at once and SetData does the
// filling. Each subscription made here is undone in OnDisable, so a disabled popup is not
// refreshed.
void UIPopupShopStartItem::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Controller::Item::m_eventChangeItemCount.Subscribe(this, [this] { Refresh(); });
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { Refresh(); });
    // The reported state is ignored: SetNoAds asks RoundUi again, so the icon follows one single
    // test of readiness.
    AdManager::Instance().AddEventChangeRewardState(
        this, [this](REWARD_AD_STATE) { SetNoAds(); }, REWARD_AD_TYPE::NORMAL);
    // The event reports changes only, so the state at opening has to be read once by hand.
    SetNoAds();
    Refresh();
}

void UIPopupShopStartItem::OnDisable() {
    PopupBaseAnimation::OnDisable();
    Controller::Item::m_eventChangeItemCount.Unsubscribe(this);
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    // Must name the same advert type as the subscription in OnEnable.
    AdManager::Instance().RemoveEventChangeRewardState(this, REWARD_AD_TYPE::NORMAL);
}

void UIPopupShopStartItem::SetNoAds() {
    RoundUi::SetActive(m_objNoAds, !RoundUi::IsRewardReady());
}

void UIPopupShopStartItem::Refresh() {
    // Both pointers are needed below, the second for the count. Returning early leaves the
    // previous contents as they are.
    if (!m_startItemData || !m_startItemData->saveData) return;
    auto icon = SpriteManager::GetStartItem_2(m_startItemData->type);
    RoundUi::SetNativeSprite(m_imgItemIconByGem, icon);
    RoundUi::SetNativeSprite(m_imgItemIconByAds, icon);
    if (m_imgStockIcon) m_imgStockIcon->SetSprite(icon);
    UIStyle::SetPlainText(m_textPrice, std::to_string(m_startItemData->price));
    UIStyle::SetPlainText(m_textItemCount,
                          Log::Format("x{0}", {std::to_string(m_startItemData->saveData->count)}));
    // The name is a text key, not finished text, which is why a language change has to come back
    // through here.
    UIStyle::SetKeyText(m_textTitle, m_startItemData->name);
    UIStyle::SetKeyText(m_textFree, "Normal20");
}

void UIPopupShopStartItem::AddButtonEvent() {
    m_btnClose->onClick.Subscribe(this, [this] {
        RoundUi::Play(SOUND_EFFECT_TYPE::button);
        Close();
    });
    m_btnBuyGem->onClick.Subscribe(this, [this] { OnClickBuyGem(); });
    m_btnBuyAds->onClick.Subscribe(this, [this] { OnClickBuyAds(); });
}

void UIPopupShopStartItem::RemoveButtonEvent() {
    // Tolerates buttons that were never set, unlike AddButtonEvent, which needs all three.
    for (ui::Button* button : {m_btnClose, m_btnBuyGem, m_btnBuyAds})
        if (button) button->onClick.Unsubscribe(this);
}

void UIPopupShopStartItem::OnAndroidBackKey() {
    RoundUi::Play(SOUND_EFFECT_TYPE::button);
    Close();
}

// Buys at once when the balance covers the price, otherwise leads to the gem shop. An exact
// balance is enough: at a price of 20, 20 gems buy and 19 open the shop. The popup is not closed
// here, so the player can buy again.
void UIPopupShopStartItem::OnClickBuyGem() {
    RoundUi::Play(SOUND_EFFECT_TYPE::button);
    if (!m_startItemData) return;
    // The balance is checked before anything is spent.
    if (RoundUi::Gems() >= m_startItemData->price)
        Controller::Item::BuyItem(*m_startItemData);
    else
        RoundLinks::OpenShop(SHOP_TYPE::GEM);
}

// Starts the rewarded advert or a notice and returns; the item is granted later, in the callback.
void UIPopupShopStartItem::OnClickBuyAds() {
    RoundUi::Play(SOUND_EFFECT_TYPE::button);
    if (!m_startItemData) return;
    // The type is copied now because the callback may run after SetData has switched the popup to
    // another item.
    const START_ITEM_TYPE type = m_startItemData->type;
    // The callback can outlive the popup, so it holds a Ref that it tests instead of a bare this.
    Ref<UIPopupShopStartItem> self(this);
    RoundUi::ShowRewardOrNotice([self, type] {
        // Granted before the popup is looked at, so the player gets the item even when the popup
        // has gone in the meantime.
        Controller::Item::AddStartItem(type, 1);
        // Closes only a popup that still exists and is fully open; one that is still opening or
        // already closing is left to its own animation.
        if (UIPopupShopStartItem* popup = self.get())
            if (popup->popupState == POPUP_ANIMATION_STATE::OPEN_COMPLETE) popup->Close();
    });
}

// The test is on the stock, not on a purchase: a player who already held one and merely closes the
// popup also gets the item chosen. Passing true rather than toggling keeps an already chosen item
// chosen.
void UIPopupShopStartItem::Close() {
    PopupBaseAnimation::Close();
    if (m_startItemData && m_startItemData->saveData && m_startItemData->saveData->count >= 1)
        Ingame::SetFirstUseItem(m_startItemData->type, true);
}

// --- start-item guide -----------------------------------------------------------------------------

Node* UIPopupGuideStartItem::BuildTemplate(Node* parent) {
    // Another screen may have registered the item template already, so it is added only when
    // absent. It must be there before the Instantiate calls below.
    if (!Templates::Has(UIReadyItem::kTemplateName))
        Templates::Register(UIReadyItem::kTemplateName, &UIReadyItem::BuildTemplate);
    // The same frame as the ready popup's body, so the guide's items stand on the ready popup's.
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), {660, 1120});
    auto* popup = shell.root->AddBehaviour<UIPopupGuideStartItem>();
    Node* body = shell.body;
    Node* pad = ui::MakeRect("m_objPad", body, {560, 300}, {0, 150});
    ui::Image* padImage = ui::MakeSliced(pad, "Pad", "ui/popup_pad", 64, {560, 300});
    padImage->SetRaycastTarget(false);
    popup->m_objPad = pad;
    popup->m_textTitle = RoundUi::MakeLabel(pad, "m_textTitle", UIStyle::kTitleSize, {500, 60}, {0, 100});
    popup->m_textTitle->SetColor(UIStyle::kCyan);
    popup->m_textTitle->SetWrap(false);
    popup->m_textTitle->SetBestFit(true, 22);
    popup->m_textExplain = RoundUi::MakeLabel(pad, "m_textExplain", 30, {500, 190}, {0, -30});
    popup->m_textExplain->SetBestFit(true, 16);

    // One x for each slot of m_arrayReadyItems; enlarging that array needs more entries here.
    static constexpr float kItemX[3] = {-190, 0, 190};
    for (size_t i = 0; i < popup->m_arrayReadyItems.size(); ++i) {
        Node* made = Templates::Instantiate(UIReadyItem::kTemplateName, body);
        // A failed instantiation leaves a null slot, which SetData skips.
        if (!made) continue;
        made->SetName("m_arrayReadyItems_" + std::to_string(i));
        Util::Transform::SetParent(made, body, false, {kItemX[i], -190, 0});
        // The anchored position is set last so that it decides the place wherever the item has a
        // RectTransform.
        if (auto* rect = ui::RectTransform::Of(made)) rect->SetAnchoredPosition({kItemX[i], -190});
        popup->m_arrayReadyItems[i] = made->GetBehaviour<UIReadyItem>();
    }
    auto play = UIStyle::MakeButton(body, "m_btnPlay", UIStyle::ButtonColor::Green, {260, 110}, {170, -430});
    popup->m_btnPlay = play.button;
    play.label->node()->SetActive(false);
    ui::Image* playIcon = ui::MakeImage(play.button->node(), "Icon", "ui/icon_play", {80, 80}, {0, 4});
    playIcon->SetRaycastTarget(false);

    ui::Image* hand = ui::MakeImage(body, "m_objHand", "guide/tutorial_hand", {96, 120});
    // The hand lies close to the button it points at, so it must not catch the tap itself.
    hand->SetRaycastTarget(false);
    hand->node()->SetLocalRotationZ(180);  // the fingertip points down at what to tap
    popup->m_objHand = hand->node();
    return shell.root;
}

// Puts the guide into its first stage: one item visible, the hand above it, the explanation shown
// and play hidden. The item's type serves as slot index, so type value 1 shows the middle item and
// puts the hand at {0, -30}. A null item falls back to slot 0.
void UIPopupGuideStartItem::SetData(StartItemData* startItemData) {
    m_startItemData = startItemData;
    const int index = startItemData ? static_cast<int>(startItemData->type) : 0;
    for (size_t i = 0; i < m_arrayReadyItems.size(); ++i) {
        UIReadyItem* item = m_arrayReadyItems[i];
        if (!item) continue;
        // Every slot receives the same item and callback, although only the one matching the type
        // is made visible.
        item->SetData(startItemData, [this](StartItemData& data) { OnClickItem(data); });
        RoundUi::SetActive(item, static_cast<int>(i) == index);
    }
    // The clamp keeps the array access in range for a type value outside 0 to 2.
    if (UIReadyItem* shown = m_arrayReadyItems[static_cast<size_t>(std::clamp(index, 0, 2))])
        if (auto* hand = ui::RectTransform::Of(m_objHand))
            if (auto* rect = ui::RectTransform::Of(shown->node()))
                hand->SetAnchoredPosition({rect->anchoredPosition().x, kHandY});
    // OnClickItem hides the first three and shows play, so a popup that is used again has to be
    // put back here.
    RoundUi::SetActive(m_objPad, true);
    RoundUi::SetActive(m_textTitle, true);
    RoundUi::SetActive(m_textExplain, true);
    RoundUi::SetActive(m_btnPlay, false);
    RefreshTexts();
}

void UIPopupGuideStartItem::RefreshTexts() {
    if (!m_startItemData) return;
    UIStyle::SetKeyText(m_textTitle, m_startItemData->name);
    UIStyle::SetKeyText(m_textExplain, m_startItemData->explain);
}

// Only follows the language; the texts are first filled by SetData.
void UIPopupGuideStartItem::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { RefreshTexts(); });
}

void UIPopupGuideStartItem::OnDisable() {
    PopupBaseAnimation::OnDisable();
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
}

// Only play is wired here. Taps on the items arrive through the callback that SetData hands to
// each of them.
void UIPopupGuideStartItem::AddButtonEvent() {
    m_btnPlay->onClick.Subscribe(this, [this] { OnClickPlay(); });
}

void UIPopupGuideStartItem::RemoveButtonEvent() {
    m_btnPlay->onClick.Unsubscribe(this);
}

// Moves the guide to its second stage. The choice itself changes only for an item that is held,
// unlocked and not on a bomb map, and it is a toggle: an item already chosen is released. The
// stage changes in either case, so a player without the item cannot get stuck.
void UIPopupGuideStartItem::OnClickItem(StartItemData& item) {
    if (item.saveData && item.saveData->count >= 1 && item.saveData->state == LOCK_STATE::COMPLETE &&
        !Data::Ingame().isBombMap)
        Ingame::SetFirstUseItem(item.type, !IsChosen(item.type));
    for (UIReadyItem* ready : m_arrayReadyItems) RoundUi::SetActive(ready, false);
    // The hand is 120 high, so from its centre at -315 the fingertip reaches -375, the top edge of
    // the play button (centre -430, height 110).
    if (auto* hand = ui::RectTransform::Of(m_objHand)) hand->SetAnchoredPosition(kPlayHand);
    RoundUi::SetActive(m_btnPlay, true);
    RoundUi::SetActive(m_objPad, false);
    RoundUi::SetActive(m_textTitle, false);
    RoundUi::SetActive(m_textExplain, false);
}

void UIPopupGuideStartItem::OnClickPlay() {
    RoundUi::Play(SOUND_EFFECT_TYPE::button);
    UIManager::Instance().SetScene<SceneGame>(true);
    // Closes this guide together with the ready popup beneath it, so it comes last.
    UIManager::Instance().CloseAllPopup();
}

// --- start-item explanation -----------------------------------------------------------------------

Node* UIPopupExplainItem::BuildTemplate(Node* parent) {
    constexpr Vec2 kBody{640, 1000};
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBody);
    auto* popup = shell.root->AddBehaviour<UIPopupExplainItem>();
    Node* body = shell.body;
    ui::Image* pad = UIStyle::MakePad(body);
    // The pad is sized by the number of rows; it keeps its width.
    if (auto* rect = ui::RectTransform::Of(pad->node())) {
        // Anchors and pivot all go to the centre, so a new height grows the pad equally up and
        // down, matching rows that Refresh spreads around y 0.
        rect->Set(ui::kCenter, ui::kCenter, ui::kCenter, {0, 0}, kBody);
        popup->m_rectPad = rect;
    }
    popup->m_textTitle = UIStyle::MakeTitle(body, kBody.x);
    // The title's parent is what moves. Anchoring it to the centre gives its y the same origin as
    // the rows; its size is kept.
    if (auto* rect = ui::RectTransform::Of(popup->m_textTitle->node()->parent()))
        rect->Set(ui::kCenter, ui::kCenter, ui::kCenter, {0, 0}, rect->size());
    // The y of 0 is provisional; Refresh lifts the button level with the title.
    popup->m_btnClose = UIStyle::MakeIconButton(body, "m_btnClose", "ui/icon_close", {280, 0}, 80);
    // Six rows are made up front and reused. This is also the limit: Refresh shows no more entries
    // than there are rows.
    for (int i = 0; i < 6; ++i) {
        UIExplainItem row;
        // Ten units less than the row pitch, which leaves that much space between neighbouring
        // cells.
        row.root = ui::MakeRect("m_arrayExplainItem_" + std::to_string(i), body, {580, kRowHeight - 10});
        ui::Image* cell = ui::MakeSliced(row.root, "Pad", "ui/list_cell", 40, {580, kRowHeight - 10});
        cell->SetRaycastTarget(false);
        row.m_imgIcon = ui::MakeImage(row.root, "m_imgIcon", "", {80, 80}, {30, 0}, ui::kLeft);
        row.m_imgIcon->SetRaycastTarget(false);
        row.m_textName = RoundUi::MakeLabel(row.root, "m_textName", 30, {420, 40}, {-24, -14}, {1, 1});
        row.m_textName->SetAlignment(TextAnchor::MiddleLeft);
        row.m_textName->SetColor(UIStyle::kCyan);
        row.m_textName->SetWrap(false);
        row.m_textName->SetBestFit(true, 16);
        row.m_textExplain = RoundUi::MakeLabel(row.root, "m_textExplain", 22, {420, 74}, {-24, 10}, {1, 0});
        row.m_textExplain->SetAlignment(TextAnchor::UpperLeft);
        row.m_textExplain->SetBestFit(true, 12);
        // Copies pointers only; the nodes themselves hang under the body.
        popup->m_arrayExplainItem.push_back(row);
    }
    return shell.root;
}

// True lists the start items, false the items used during play.
void UIPopupExplainItem::SetData(bool isStartItem) {
    m_isStartItem = isStartItem;
    Refresh();
}

// Collects the chosen table, fills one row per entry and restacks the page around y 0. With three
// entries the top is 210, the rows are centred at 140, 0 and -140, the title and close button sit
// at 310, and the pad is 570 high.
void UIPopupExplainItem::Refresh() {
    UIStyle::SetKeyText(m_textTitle, "Normal305");
    // The two tables hold different types; this common shape lets one loop fill the rows from
    // either.
    struct Entry {
        std::shared_ptr<const Sprite> icon;
        std::string name, explain;
    };
    std::vector<Entry> entries;
    if (m_isStartItem) {
        for (const StartItemData& item : Data::Item().startItems)
            entries.push_back({SpriteManager::GetStartItem_2(item.type), item.name, item.explain});
    } else {
        for (const ItemData& item : Data::Item().items)
            entries.push_back({SpriteManager::GetItem(item.type), item.name, item.explain});
    }
    const size_t n = std::min(entries.size(), m_arrayExplainItem.size());
    const float top = static_cast<float>(n) * kRowHeight * 0.5f;
    for (size_t i = 0; i < m_arrayExplainItem.size(); ++i) {
        UIExplainItem& row = m_arrayExplainItem[i];
        // Set for every row, so rows hidden by a short list return when a longer one is shown.
        row.root->SetActive(i < n);
        if (i >= n) continue;
        RoundUi::SetNativeSprite(row.m_imgIcon, entries[i].icon);
        UIStyle::SetKeyText(row.m_textName, entries[i].name);
        UIStyle::SetKeyText(row.m_textExplain, entries[i].explain);
        SetRectY(row.root, top - kRowHeight * (static_cast<float>(i) + 0.5f));
    }
    const float titleY = static_cast<float>(n) * kRowHeight * 0.5f + 100;
    // Moves the parent, so the title's background travels with the text.
    SetRectY(m_textTitle->node()->parent(), titleY);
    SetRectY(m_btnClose->node(), titleY);
    if (m_rectPad) m_rectPad->SetHeight(static_cast<float>(n) * kRowHeight + 150);
}

// Does not fill the rows; the opener has to call SetData for that.
void UIPopupExplainItem::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { Refresh(); });
}

void UIPopupExplainItem::OnDisable() {
    PopupBaseAnimation::OnDisable();
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
}

void UIPopupExplainItem::AddButtonEvent() {
    m_btnClose->onClick.Subscribe(this, [this] {
        RoundUi::Play(SOUND_EFFECT_TYPE::button);
        Close();
    });
}

void UIPopupExplainItem::RemoveButtonEvent() {
    m_btnClose->onClick.Unsubscribe(this);
}

void UIPopupExplainItem::OnAndroidBackKey() {
    Close();
}
