#pragma once
// The shop's gem cell, in advert mode: 50 gems that are free once a day, then for an advert
// (three an hour), then a countdown to the next hour's adverts. The countdown runs on real time,
// since the shop stops game time, and asks the shop each time whether the adverts are back.
#include <functional>
#include <string_view>

#include "platform/Behaviour.h"
#include "platform/Routine.h"

namespace platform {
class Node;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

class UIShopGem : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplateName = "UIShopGem";
    static platform::Node* BuildTemplate(platform::Node* parent);

    static constexpr int kAdsGemCount = 50;
    static constexpr float kTimerSeconds = 0.3f;

    platform::ui::Button* m_btnClick = nullptr;
    platform::ui::Text* m_textGemCount = nullptr;
    platform::ui::Image* m_imgGemIcon = nullptr;
    platform::Node* m_objFree = nullptr;
    platform::ui::Text* m_textFree = nullptr;
    platform::Node* m_objAds = nullptr;
    platform::ui::RectTransform* m_rectAdsIcon = nullptr;
    platform::ui::Text* m_textAdsFree = nullptr;
    platform::Node* m_objNoAds = nullptr;
    platform::Node* m_objWaitTime = nullptr;
    platform::ui::Text* m_textTimer = nullptr;
    platform::Node* m_objAlert = nullptr;
    bool m_isAds = false;
    std::function<void()> m_actionAdsClick;
    platform::RoutineHandle m_coroutineCheckAdsTime;

    // Advert mode with the action of a tap.
    void SetAdsMode(std::function<void()> actionAdsClick);
    // Shows the state of the free gems and the advert rewards.
    void SetAdsGem();
    void SetText();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
    platform::Routine CheckAdsTime();
    void SetTimerText();
    platform::RoutineHandle m_coroutinePlaceText;
};
