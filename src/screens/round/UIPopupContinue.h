#pragma once
// The continue question after the bricks reached the bottom line: within a 10 s countdown (game
// time) the player continues for gems (the price rises with every gem continue of the round) or,
// once per round, for a rewarded advert; otherwise the level is lost and the result follows.
//
// Exactly one of the three ends happens: a gem continue, an advert continue (both go on with the
// round in RETRY) or giving up (close button, back key, end of the countdown). The countdown
// holds while the continue advert is on screen, so watching it never loses the level.
#include <string_view>

#include "platform/Routine.h"
#include "shell/PopupBaseAnimation.h"

namespace platform {
class Node;
namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform
class UIGem;

class UIPopupContinue : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupContinue"; }
    static platform::Node* BuildTemplate(platform::Node* parent);
    static constexpr float kTimerWidth = 480;
    static constexpr double kAdsContinueDelay = 1.0;  // game seconds after the reward

    float m_maxTimer = 10;
    platform::Node* m_transRootGem = nullptr;
    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::Text* m_textExplain = nullptr;
    platform::ui::Text* m_textCountDown = nullptr;
    platform::ui::RectTransform* m_rectTimerValue = nullptr;
    platform::ui::Button* m_btnClose = nullptr;
    platform::ui::Button* m_btnGem = nullptr;
    platform::ui::RectTransform* m_rectGemIcon = nullptr;
    platform::ui::Text* m_textGemCount = nullptr;
    platform::ui::Button* m_btnAds = nullptr;
    platform::ui::RectTransform* m_rectAdsIcon = nullptr;
    platform::ui::Text* m_textContinue = nullptr;
    platform::Node* m_objNoAds = nullptr;
    UIGem* m_uiGem = nullptr;

    // The gem price of the next continue; 0 when the five gem continues are used up (the gem
    // option is then hidden).
    static int32_t CurrentPrice();
    bool isCountingDown() const { return m_coroutineTimer.IsRunning(); }
    // The countdown's game seconds so far (it does not advance while the advert is shown).
    float elapsed() const { return m_elapsed; }

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;

protected:
    void OnAndroidBackKey() override;

private:
    void RefreshTexts();
    void SetNoAds();
    void OnClickGem();
    void OnClickAds();
    void GiveUp();
    platform::Routine Timer();
    platform::Routine PlaceLabels();

    bool m_isFinished = false;    // one of the three ends has happened
    bool m_isShowingAds = false;  // from showing the continue advert until it has closed
    float m_elapsed = 0;
    platform::RoutineHandle m_coroutineTimer;
    platform::RoutineHandle m_coroutineLabels;
};
