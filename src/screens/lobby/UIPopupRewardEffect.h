#pragma once
// The reward popup that shows every payout of the lobby: gems, items, start items or a ball.
// Gems arrive through the gem fly-in (UIPopupGemEffect), which moves them from the pending
// balance into the real one; item and start item grants are confirmed when the popup has opened
// (CheckPrevItem / CheckPrevStartItem). With an advert multiple above 1 an advert button offers
// the reward again, times the multiple.
//
//   auto* reward = UIManager::Instance().OpenPopup<UIPopupRewardEffect>();
//   reward->SetData(REWARD_TYPE::GEM, 30, "dailybonus", false, 0, 2, [this] { Close(); });
//
// For gems both buttons stay hidden until the fly-in has ended; then the advert button fades in,
// and the receive button with it, or one second later when the advert is offered.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Routine.h"
#include "shell/PopupBaseAnimation.h"
#include "tables/RewardType.h"

namespace platform {
class Node;
class Sprite;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

class UIGem;

class UIPopupRewardEffect : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupRewardEffect"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    static constexpr float kFadeSeconds = 0.3f;
    // The buttons stand dimmed, not yet pressable, while the gems fly in, so the popup never
    // shows an empty lower half.
    static constexpr float kWaitingAlpha = 0.35f;
    static constexpr float kReceiveDelaySeconds = 1.f;  // after the advert button, when offered

    platform::Node* m_transUIGem = nullptr;
    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::Image* m_imgGem = nullptr;
    platform::ui::Text* m_textCount = nullptr;
    platform::ui::CanvasGroup* m_groupBtnRecieve = nullptr;
    platform::ui::CanvasGroup* m_groupBtnAds = nullptr;
    platform::ui::Button* m_btnReceive = nullptr;
    platform::ui::Text* m_textReceive = nullptr;
    platform::ui::Button* m_btnAds = nullptr;
    platform::ui::RectTransform* m_rectAdsIcon = nullptr;
    platform::Node* m_objNoAds = nullptr;
    platform::ui::Text* m_textAds = nullptr;
    std::shared_ptr<const platform::Sprite> m_spriteCoin;
    UIGem* m_uiGem = nullptr;
    std::function<void()> m_actionReceive;
    REWARD_TYPE m_type = REWARD_TYPE::GEM;
    int m_rewardIndex = 0;  // item or start item type
    int m_rewardCount = 0;
    int m_multiple = 0;  // advert multiplier; 0 or 1: no advert offer
    bool m_isCloseRewardAds = false;
    std::string m_analyticsKey;

    // Call right after opening. sendAnalytice reports the gem gain under the key.
    void SetData(REWARD_TYPE type, int count, std::string_view analyticsKey, bool sendAnalytice, int index,
                 int multiple, std::function<void()> actionOK);

    void OnEnable() override;
    void OnDisable() override;
    void OnCompleteOpenAniamtion() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;

    void SetText();
    void OnClickReceive();
    void OnClickAds();

protected:
    void OnAndroidBackKey() override;

private:
    void Receive();
    void SetButtonGroups(float alpha);
    void ShowButtons();
    void OnAdsRewarded();
    void PlaceButtons();
    platform::Routine WaitAdsClosed(bool showButtons);
    platform::RoutineHandle m_coroutinePlaceText;
    platform::RoutineHandle m_coroutineAdsClose;
    platform::RoutineHandle m_coroutineFadeAds;
    platform::RoutineHandle m_coroutineFadeReceive;
};
