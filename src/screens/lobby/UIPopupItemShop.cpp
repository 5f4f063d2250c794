/*
 * Sells items for gems, singly or as a package, and gives one item for watching an advert. SetData
 * chooses the advert's item, and SetCells builds the cells on first use and afterwards only binds
 * them again. Purchases go through Controller::Item, whose count event refreshes the cells. The
 * advert takes a longer path: OnClickAdsItem shows it, CheckAdsReward waits for both of its
 * callbacks and starts the icon's flight, and OnArriveAdsItem grants the item on landing.
 */
#include "screens/lobby/UIPopupItemShop.h"

#include <string>

#include "motion/Move.h"
#include "motion/Tween.h"
#include "platform/Node.h"
#include "platform/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerItem.h"
#include "progression/ControllerSetting.h"
#include "progression/ControllerUser.h"
#include "screens/lobby/LobbyAds.h"
#include "screens/lobby/LobbyLayout.h"
#include "screens/lobby/UIItemShopItem.h"
#include "screens/lobby/UIPopupShop.h"
#include "screens/lobby/UISparkBurst.h"
#include "services/AnalyticsManager.h"
#include "services/Clock.h"
#include "shell/SoundFacade.h"
#include "shell/SpriteManager.h"
#include "shell/UIGem.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;
using Util::EasingCurve::EASING_TYPE;

namespace {

constexpr Vec2 kBodySize{660, 960};
constexpr float kItemsRootY = -170;  // the advert cell's place; the item cells stand above it
constexpr Vec2 kPackageSize{420, 104};
constexpr float kPackageY = -330;

// Without save data the balance reads as 0, so anything with a price leads to the gem shop.
int Gems() {
    const auto* save = Data::User().userData.saveData;
    return save ? save->gem : 0;
}

void PlayEffect(SOUND_EFFECT_TYPE type) {
    SoundFacade::Get().PlayEffectSound(type);
}

}  // namespace

// Returns null when the popup could not be opened. The type is set after opening, so the advert
// cell is bound again by SetData.
UIPopupItemShop* UIPopupItemShop::Open(ITEM_TYPE type) {
    auto* shop = UIManager::Instance().OpenPopup<UIPopupItemShop>();
    if (shop) shop->SetData(type);
    return shop;
}

Node* UIPopupItemShop::BuildTemplate(Node* parent) {
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBodySize);
    auto* popup = shell.root->AddBehaviour<UIPopupItemShop>();
    popup->m_transRootUIGem = LobbyLayout::MakeGemAnchor(shell.root);
    UIStyle::MakePad(shell.body);
    popup->m_textTitle = UIStyle::MakeTitle(shell.body, kBodySize.x);
    popup->m_btnClose = LobbyLayout::MakeCloseButton(shell.body, kBodySize);
    // The root stands where the advert cell does, which makes that cell's local position {0, 0};
    // the flying icon starts from there.
    popup->m_rectTransRootItems =
        ui::MakeRect("m_rectTransRootItems", shell.body, {600, 10}, {0, kItemsRootY});

    auto package = UIStyle::MakeButton(shell.body, "m_btnPackage", UIStyle::ButtonColor::Pink, kPackageSize,
                                       {0, kPackageY});
    popup->m_btnPackage = package.button;
    popup->m_textItemPackage = package.label;
    if (auto* rect = ui::RectTransform::Of(package.label->node()))
        rect->Place(ui::kCenter, {-82, 2}, {230, 80});  // clear of the gem icon, however long
    ui::Image* gem = ui::MakeImage(package.button->node(), "GemIcon", "ui/icon_gem", {44, 44}, {76, 0});
    // The icon lies over the button and must not catch its taps.
    gem->SetRaycastTarget(false);
    ui::Text* price = UIStyle::MakeLabel(package.button->node(), "Price", 34, {100, 60}, {150, 2});
    price->SetWrap(false);
    // Written from the same constant that OnClickPackage charges, so the label and the cost cannot
    // drift apart.
    price->SetText(std::to_string(kPackagePrice));

    // The free item flies from the advert cell up to its item's cell and lands there.
    popup->m_imgAdsEffectIcon =
        ui::MakeImage(popup->m_rectTransRootItems, "m_imgAdsEffectIcon", "", {64, 64});
    popup->m_imgAdsEffectIcon->SetRaycastTarget(false);
    popup->m_objParticleLanding =
        UISparkBurst::Build(popup->m_rectTransRootItems, "m_objParticleLanding", 80, false)->node();
    return shell.root;
}

void UIPopupItemShop::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
    Controller::Item::m_eventChangeItemCount.Subscribe(this, [this] { OnChangeItemCount(); });
    m_imgAdsEffectIcon->node()->SetActive(false);
    // A landing leaves the burst active, so it would still be there at the next opening.
    m_objParticleLanding->SetActive(false);
    // Attached once and kept for later openings.
    if (!m_uiGem) m_uiGem = UIGem::Attach(m_transRootUIGem, false);
    SetText();
    // Opened without SetData, the cells show the type of the last opening.
    SetCells();
}

void UIPopupItemShop::OnDisable() {
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    Controller::Item::m_eventChangeItemCount.Unsubscribe(this);
    PopupBaseAnimation::OnDisable();
}

void UIPopupItemShop::SetText() {
    UIStyle::SetKeyText(m_textTitle, "Normal13");
    UIStyle::SetKeyText(m_textItemPackage, "Normal149");
}

void UIPopupItemShop::SetData(ITEM_TYPE type) {
    m_type = type;
    SetCells();
}

// Called at every opening and again by SetData. Only the first call creates cells; each call binds
// them all, since the advert cell depends on m_type.
void UIPopupItemShop::SetCells() {
    auto& items = Data::Item().items;
    if (m_arrayShopItems.empty()) {
        if (!Templates::Has(UIItemShopItem::kTemplateName))
            Templates::Register(UIItemShopItem::kTemplateName, &UIItemShopItem::BuildTemplate);
        // One cell per item and one more for the advert.
        const size_t cells = items.size() + 1;
        for (size_t i = 0; i < cells; ++i) {
            Node* made = Templates::Instantiate(UIItemShopItem::kTemplateName, m_rectTransRootItems);
            auto* cell = made ? made->GetBehaviour<UIItemShopItem>() : nullptr;
            if (!cell) break;
            // Item i stands (count - i) steps above the advert cell, which is last.
            const float y = static_cast<float>(items.size() - i) * kCellStep;
            // With four items the first stands at 4 * 115 = 460, the fourth at 115 and the advert
            // cell at 0. The index never exceeds the item count, so the unsigned subtraction does
            // not wrap.
            if (auto* rect = ui::RectTransform::Of(made)) rect->SetAnchoredPosition({0, y});
            m_arrayShopItems.push_back(cell);
        }
        // The flying icon and the landing burst are drawn over the cells.
        m_imgAdsEffectIcon->node()->SetAsLastSibling();
        m_objParticleLanding->SetAsLastSibling();
    }
    if (m_arrayShopItems.empty()) return;
    // The i + 1 bound keeps the last cell out of the loop; it belongs to the advert.
    for (size_t i = 0; i + 1 < m_arrayShopItems.size() && i < items.size(); ++i)
        m_arrayShopItems[i]->SetGemItem(&items[i], [this](ItemData* item) { OnClickBuyItem(item); });
    m_arrayShopItems.back()->SetAdsItem(Data::Item().GetItemData(m_type),
                                        [this](ItemData* item) { OnClickAdsItem(item); });
}

void UIPopupItemShop::OnChangeItemCount() {
    for (UIItemShopItem* cell : m_arrayShopItems) cell->CheckCount();
}

void UIPopupItemShop::AddButtonEvent() {
    m_btnPackage->onClick.Subscribe(this, [this] { OnClickPackage(); });
    m_btnClose->onClick.Subscribe(this, [this] { OnClickClose(); });
}

void UIPopupItemShop::RemoveButtonEvent() {
    m_btnPackage->onClick.Unsubscribe(this);
    m_btnClose->onClick.Unsubscribe(this);
}

void UIPopupItemShop::OnClickBuyItem(ItemData* itemData) {
    // Taps while the popup is still opening or already closing are ignored.
    if (!itemData || popupState != POPUP_ANIMATION_STATE::OPEN_COMPLETE) return;
    // A balance equal to the price is enough. Too few gems lead to the gem shop and the purchase
    // is dropped, so the player has to tap again after buying gems.
    if (Gems() < itemData->price) {
        PlayEffect(SOUND_EFFECT_TYPE::button);
        UIPopupShop::Open(SHOP_TYPE::GEM);
        return;
    }
    PlayEffect(SOUND_EFFECT_TYPE::gemstoneLanding);
    Controller::Item::BuyItem(*itemData);
}

void UIPopupItemShop::OnClickAdsItem(ItemData* itemData) {
    if (!itemData || popupState != POPUP_ANIMATION_STATE::OPEN_COMPLETE) return;
    const auto* local = Data::User().userData.saveLocalData;
    // The stored time is when the next advert becomes available; until then the tap does nothing.
    // Without local save data there is no wait.
    if (local && local->ingameItemShopAdsTime.ticks > services::Clock::Now().ticks) return;
    // An advert closed without a reward leaves m_isCloseAds set. If it were not cleared, the next
    // advert's reward would count as already closed and pay out at once.
    m_isCompleteAds = false;
    m_isCloseAds = false;
    // The close and the reward may arrive in either order: each callback sets its own flag, and
    // whichever comes second gets CheckAdsReward past its first check.
    LobbyAds::ShowReward(
        [this] {
            m_isCloseAds = true;
            CheckAdsReward();
        },
        [this] {
            m_isCompleteAds = true;
            CheckAdsReward();
        });
}

Vec3 UIPopupItemShop::AdsFlightTarget(ITEM_TYPE type) const {
    auto& items = Data::Item().items;
    // The cell is found by the item's type, not by its number, so the table may list the items in
    // any order.
    for (size_t i = 0; i < items.size() && i < m_arrayShopItems.size(); ++i)
        if (items[i].type == type) return m_arrayShopItems[i]->node()->localPosition();
    // For a type without a cell the place is worked out from its number, as in a column of four:
    // type 1 gives (4 - 1) * 115 = 345.
    return {0, static_cast<float>(4 - static_cast<int>(type)) * kCellStep, 0};
}

void UIPopupItemShop::CheckAdsReward() {
    if (!m_isCompleteAds || !m_isCloseAds) return;
    // Played once per advert.
    m_isCompleteAds = false;
    m_isCloseAds = false;
    if (!isActiveAndEnabled()) {
        // The shop was closed meanwhile: the item still arrives.
        Controller::Item::AddIngameAdsItem(m_type);
        return;
    }
    // The burst of an earlier landing may still be active; it is hidden until this icon arrives.
    m_objParticleLanding->SetActive(false);
    Node* icon = m_imgAdsEffectIcon->node();
    icon->SetActive(true);
    LobbyLayout::SetPicture(m_imgAdsEffectIcon, SpriteManager::GetItem(m_type), UIItemShopItem::kIconScale);
    Vec3 target = AdsFlightTarget(m_type);
    target.z = 0;
    StopRoutine(m_coroutineFly);
    StopRoutine(m_coroutineFlyScale);
    // The item is granted by the arrival callback, so its count goes up when the icon reaches the
    // cell and not when the flight starts.
    m_coroutineFly =
        StartRoutine(Util::Move::MoveByTime(icon, {0, 0, 0}, target, false, kFlySeconds, EASING_TYPE::linear,
                                            [this, target] { OnArriveAdsItem(target); }));
    m_coroutineFlyScale = StartRoutine(
        Util::Tween::TweenFloatPingPong(1, 2, kFlySeconds, 1, EASING_TYPE::linear, {}, [icon](float s) {
            icon->SetLocalScale({s, s, 1});
        }));
}

void UIPopupItemShop::OnArriveAdsItem(Vec3 target) {
    PlayEffect(SOUND_EFFECT_TYPE::ballCollect);
    Controller::Item::AddIngameAdsItem(m_type);
    // The cells are refreshed directly, so the new count shows whether or not the grant raises the
    // count event.
    OnChangeItemCount();
    m_imgAdsEffectIcon->node()->SetActive(false);
    m_objParticleLanding->SetLocalPosition(target);
    m_objParticleLanding->SetActive(true);
}

void UIPopupItemShop::OnClickPackage() {
    PlayEffect(SOUND_EFFECT_TYPE::button);
    // Exactly 1000 gems are enough. With 1200 the player keeps 200 and gets five of each of the
    // four types, 20 items in all.
    if (Gems() < kPackagePrice) {
        UIPopupShop::Open(SHOP_TYPE::GEM);
        return;
    }
    Controller::User::AddGem(-kPackagePrice);
    AnalyticsManager::Instance().UseGem("itempac");
    // The package's contents are listed here and not read from the item table, so a new item type
    // joins it only when added to this list.
    for (ITEM_TYPE type :
         {ITEM_TYPE::ADD_BALL, ITEM_TYPE::REDUCE_HP, ITEM_TYPE::REMOVE_LASTLINE, ITEM_TYPE::GUADIAN_BRICK})
        Controller::Item::AddItem(type, kPackageCount);
}

void UIPopupItemShop::OnClickClose() {
    PlayEffect(SOUND_EFFECT_TYPE::button);
    Close();
}

// Unlike the close button, the back key closes the shop without the button sound.
void UIPopupItemShop::OnAndroidBackKey() {
    Close();
}
