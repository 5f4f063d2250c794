#pragma once
// The gem fly-in: gems fly from around the middle of the screen into the gem counter, and each
// landing moves its share of the reward from the pending gems into the balance, so the counter
// counts up as they arrive. Whatever the shares leave over (gemCount not divisible by the number
// of flying gems) arrives with CheckPrevGem at the end. Everything runs on real time.
//
//   auto* effect = UIManager::Instance().OpenPopup<UIPopupGemEffect>(0, false, false);
//   effect->SetData(50, [this] { ShowButtons(); });
//
// The popup closes itself after the last landing. If it is hidden before that, the gems still
// pending stay pending and arrive at the next start (Controller::Init).
#include <functional>
#include <string_view>
#include <vector>

#include "platform/AnimationCurve.h"
#include "platform/MathTypes.h"
#include "platform/Routine.h"
#include "shell/PopupBase.h"

namespace platform {
class Node;
namespace ui {
class Image;
}
}  // namespace platform

class UIGem;

class UIPopupGemEffect : public PopupBase {
public:
    static constexpr std::string_view ClassName() { return "UIPopupGemEffect"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    static constexpr int kFlyingGems = 8;
    static constexpr float kFlightSeconds = 0.6f;
    static constexpr float kStartGapSeconds = 0.05f;
    static constexpr float kLingerSeconds = 0.6f;

    platform::Node* m_transUIGem = nullptr;
    platform::Node* m_transRootGemEffect = nullptr;
    platform::Node* m_objArriveParticle = nullptr;
    std::vector<platform::ui::Image*> m_arrayImgEffectGems;
    platform::AnimationCurve m_curveGemEffectAlpha;
    UIGem* m_uiGem = nullptr;
    int m_effectCount = 0;  // gems in flight

    void SetData(int gemCount, std::function<void()> onComplete);

private:
    platform::Routine GemEffect(int gemCount, std::function<void()> onComplete);
    void Launch(size_t index, platform::Vec3 target, int share);
    void HideAll();
    platform::RoutineHandle m_coroutineEffect;
};
