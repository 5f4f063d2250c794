#pragma once
// The gem-reward popup, offered when the shop closes on its gem tab while this popup's advert
// rewards last: 50 gems for an advert. Game time, stopped by the shop, runs again when it closes.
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

class UIPopupRewardAdsGem : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupRewardAdsGem"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::Button* m_btnClose = nullptr;
    platform::ui::Text* m_textExplain = nullptr;
    platform::ui::Text* m_textGemCount = nullptr;
    platform::ui::Button* m_btnShowAds = nullptr;
    platform::ui::RectTransform* m_rectAdsIcon = nullptr;
    platform::ui::Text* m_textShowAds = nullptr;
    platform::Node* m_objNoAds = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;

    void SetText();
    void OnClickShowAds();
    void OnClickClose();

protected:
    void OnAndroidBackKey() override;

private:
    static int CurrentLevel();
    void OnAdsRewarded();
    platform::RoutineHandle m_coroutinePlaceText;
};
