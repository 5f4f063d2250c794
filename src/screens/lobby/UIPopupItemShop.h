#pragma once
// The in-round item shop, opened by the round when the player taps an item that is out of
// stock: every item for gems, a bundle of five of each for 1000 gems, and one free item of the
// tapped kind every ten minutes for an advert. Too few gems open the gem shop instead; nothing
// is paid then. The advert's item is granted only once the advert has both rewarded and closed.
//
//   auto* shop = UIManager::Instance().OpenPopup<UIPopupItemShop>();
//   shop->SetData(ITEM_TYPE::ADD_BALL);
#include <string_view>
#include <vector>

#include "platform/MathTypes.h"
#include "platform/Routine.h"
#include "shell/PopupBaseAnimation.h"
#include "tables/ItemTypes.h"

namespace platform {
class Node;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

class UIGem;
class UIItemShopItem;
struct ItemData;

class UIPopupItemShop : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupItemShop"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    static constexpr int kPackagePrice = 1000;
    static constexpr int kPackageCount = 5;
    static constexpr float kCellStep = 115;  // the cells stand this far apart, the advert cell lowest
    static constexpr float kFlySeconds = 0.5f;

    // Opens the shop for the item (standard popup parameters).
    static UIPopupItemShop* Open(ITEM_TYPE type);

    platform::Node* m_transRootUIGem = nullptr;
    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::Button* m_btnPackage = nullptr;
    platform::ui::Text* m_textItemPackage = nullptr;
    platform::ui::Button* m_btnClose = nullptr;
    platform::Node* m_rectTransRootItems = nullptr;
    platform::ui::Image* m_imgAdsEffectIcon = nullptr;
    platform::Node* m_objParticleLanding = nullptr;
    UIGem* m_uiGem = nullptr;
    std::vector<UIItemShopItem*> m_arrayShopItems;
    ITEM_TYPE m_type = ITEM_TYPE::REDUCE_HP;
    bool m_isCompleteAds = false;
    bool m_isCloseAds = false;

    void SetData(ITEM_TYPE type);

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;

    void SetText();
    void OnClickBuyItem(ItemData* itemData);
    void OnClickAdsItem(ItemData* itemData);
    void OnClickPackage();
    void OnClickClose();

    // Where the free item flies from the advert cell: the cell of that item.
    platform::Vec3 AdsFlightTarget(ITEM_TYPE type) const;

protected:
    void OnAndroidBackKey() override;

private:
    void SetCells();
    void OnChangeItemCount();
    void CheckAdsReward();
    void OnArriveAdsItem(platform::Vec3 target);
    platform::RoutineHandle m_coroutineFly;
    platform::RoutineHandle m_coroutineFlyScale;
};
