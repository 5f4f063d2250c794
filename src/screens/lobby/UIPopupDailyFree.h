#pragma once
// The daily free gems: up to three rewards a day, each for watching a rewarded advert. The
// slots show the day's three amounts, collected ones checked, with a gauge of the day's
// progress; once all three are taken the advert button gives way to a spent one that does
// nothing. A countdown shows the time left until midnight, when the day's three come back (also
// while the popup is open). Closing it clears the lobby's daily-free mark and calls the close
// listener once.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/Routine.h"
#include "shell/PopupBaseAnimation.h"

namespace platform {
class Node;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

class UIGem;
class UIDailyFreeReward;
class UITimer;

class UIPopupDailyFree : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupDailyFree"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    static constexpr int kRewardSlots = 3;

    float m_gaugeWidth = 530;
    platform::Node* m_transRootUIGem = nullptr;
    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::RectTransform* m_rectTitlePresentLight = nullptr;
    platform::ui::RectTransform* m_rectTitlePresent = nullptr;
    platform::ui::Button* m_btnClose = nullptr;
    platform::ui::Text* m_textExplain = nullptr;
    platform::ui::Image* m_imgGauge = nullptr;
    platform::Node* m_transRootReward = nullptr;
    platform::ui::Button* m_btnShowAds = nullptr;
    platform::ui::RectTransform* m_rectAdsIcon = nullptr;
    platform::ui::Text* m_textAds = nullptr;
    platform::Node* m_objNoAds = nullptr;
    platform::ui::Button* m_btnNoreward = nullptr;
    platform::ui::RectTransform* m_rectNoRewardAdsIcon = nullptr;
    platform::ui::Text* m_textNorewardAds = nullptr;
    std::vector<UIDailyFreeReward*> m_arrayReward;
    UIGem* m_uiGem = nullptr;
    UITimer* m_uiTimer = nullptr;         // the time left until the day's rewards come back
    std::function<void()> m_actionClose;  // called once when the popup is hidden

    void SetCloseEvent(std::function<void()> actionClose) { m_actionClose = std::move(actionClose); }

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;

    void SetText();
    void Refresh();
    void OnClickShowAds();
    void OnClickClose();

protected:
    void OnAndroidBackKey() override;

private:
    int CollectedCount() const;
    void OnAdsRewarded();
    platform::Routine PlaceTexts();
    platform::RoutineHandle m_coroutinePlaceText;
};
