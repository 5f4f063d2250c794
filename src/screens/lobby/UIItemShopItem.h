#pragma once
// One cell of the in-round item shop. In gem mode it sells one of an item for its price and
// counts its stock up, one step every 0.2 s of game time, when items arrive. In advert mode it
// offers one free item every ten minutes for an advert, with a countdown while the ten minutes
// run.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/Behaviour.h"
#include "platform/Routine.h"

namespace platform {
class Node;
class Sprite;
namespace ui {
class AnimationPlayer;
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

struct ItemData;

class UIItemShopItem : public platform::Behaviour {
public:
    // The advert cell's explanation stays on one line unless that shrinks it below this share.
    static constexpr float kExplainOneLineShare = 0.9f;
    static constexpr std::string_view kTemplateName = "UIItemShopItem";
    static platform::Node* BuildTemplate(platform::Node* parent);

    static constexpr float kCountStepSeconds = 0.2f;
    static constexpr float kTimerSeconds = 0.3f;
    static constexpr float kIconScale = 0.8f;

    platform::ui::Button* m_btnBuyItem = nullptr;
    platform::ui::Image* m_imgPad = nullptr;
    platform::ui::AnimationPlayer* m_animGetEffect = nullptr;
    platform::ui::Image* m_imgItemIcon = nullptr;
    platform::ui::Text* m_textItemCount = nullptr;
    platform::ui::Text* m_textAdsExplain = nullptr;
    platform::ui::Text* m_textItemName = nullptr;  // the item's name beside a gem cell's count
    platform::Node* m_objPrice = nullptr;
    platform::ui::RectTransform* m_rectGemIcon = nullptr;
    platform::ui::Text* m_textPrice = nullptr;
    platform::ui::AnimationPlayer* m_animAdsEffect = nullptr;
    platform::Node* m_objAds = nullptr;
    platform::ui::RectTransform* m_rectAdsIcon = nullptr;
    platform::ui::Text* m_textFree = nullptr;
    platform::ui::Text* m_textRemainAdsTime = nullptr;
    platform::Node* m_objNoAds = nullptr;
    std::shared_ptr<const platform::Sprite> m_spritePadPurchaseGem;
    std::shared_ptr<const platform::Sprite> m_spritePadPurchaseAds;
    ItemData* m_itemData = nullptr;
    std::function<void(ItemData*)> m_actionClick;
    platform::RoutineHandle m_coroutineAddEffect;
    platform::RoutineHandle m_coroutineTimer;
    int m_prevCount = 0;  // the count shown
    bool m_isAds = false;

    void SetGemItem(ItemData* itemData, std::function<void(ItemData*)> actionClick);
    void SetAdsItem(ItemData* itemData, std::function<void(ItemData*)> actionClick);
    // Gem mode: counts up to the item's count. Advert mode: checks the free item's cool-down.
    void CheckCount();
    void CheckAdsTime();
    void SetText();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
    void SetCountText(int count);
    void SetTimerText();
    platform::Routine AddCount();
    platform::Routine AdsTimer();
    platform::Routine PlaceTexts();
    platform::RoutineHandle m_coroutinePlaceText;
};
