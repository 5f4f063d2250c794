#pragma once
// The result popup's animated parts: a star (empty, landing, lit), a gem flying from a newly
// earned star into the piggy bank, and the level-clear bonus gauge (a gem bonus after every five
// first-time clears).
#include <cstdint>
#include <functional>

#include "platform/Behaviour.h"
#include "platform/MathTypes.h"
#include "platform/Routine.h"

namespace platform {
class Node;
namespace ui {
class AnimationPlayer;
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

class UIResultStar : public platform::Behaviour {
public:
    enum class STAR_STATE : int32_t { DISABLE = 0, APEAR_EFFECT = 1, WAIT_EFFECT = 2 };
    static constexpr double kLandingTime = 0.3;  // the landing sound, after the star appears
    static constexpr double kLitTime = 0.5;      // then the lit star replaces the landing one

    static UIResultStar* Build(platform::Node* parent, platform::Vec2 position, float size);

    platform::Node* m_objPad = nullptr;
    platform::Node* m_objAppearEffect = nullptr;
    platform::Node* m_objWaitEffect = nullptr;
    platform::Node* m_objParticle = nullptr;
    int32_t m_index = 0;
    std::function<void(int32_t)> m_actionAppearComplete;

    void SetData(int32_t index, STAR_STATE state, std::function<void(int32_t)> actionAppearComplete);
    STAR_STATE state() const { return m_state; }

    void OnDisable() override;

private:
    void Show(bool pad, bool appear, bool wait);
    platform::Routine Appear();
    STAR_STATE m_state = STAR_STATE::DISABLE;
    platform::ui::AnimationPlayer* m_animAppear = nullptr;
    platform::RoutineHandle m_coroutineAppear;
};

class UIPigGemEffect : public platform::Behaviour {
public:
    static constexpr float kFlightTime = 0.55f;
    // Under parent at the star's place; the gem flies by `toPig` (canvas units) into the pig.
    static UIPigGemEffect* Build(platform::Node* parent, int32_t index, platform::Vec2 position,
                                 platform::Vec2 toPig);

    platform::ui::AnimationPlayer* m_animEffect = nullptr;
    int32_t m_index = 0;
    std::function<void(int32_t)> m_actionComplete;

    // Plays "GemFullAnimation_0N" (the bank is full: the gem bounces off) or
    // "GemAppearAnimation_0N" (N = index + 1); the listener runs with the index at its end.
    void ShowGemEffect(int32_t index, bool isFull, std::function<void(int32_t)> actionComplete);
    void OnCompleteAnimation();

    void Awake() override;
    void OnDestroy() override;
};

class UIResultLevelBonus : public platform::Behaviour {
public:
    static constexpr int32_t kClearsPerBonus = 5;
    static constexpr float kGaugeTime = 0.3f;
    static UIResultLevelBonus* Build(platform::Node* parent, platform::Vec2 position);

    float m_rectMaxSize = 435;  // full gauge width
    platform::ui::Button* m_btnLevelClearBonus = nullptr;
    platform::ui::Text* m_textLevelBonusCount = nullptr;
    platform::ui::Image* m_imgLevelBonusGauge = nullptr;
    platform::Node* m_objLevelBonusAlert = nullptr;
    platform::Node* m_objLebelBonusLight = nullptr;
    platform::ui::Text* m_textRewardCount = nullptr;
    platform::ui::Text* m_textLabel = nullptr;

    // First clears counted toward the next bonus: clearLevel - rewardClearLevel x 5.
    static int32_t Progress();
    // "Level 3/5"; a gauge past full reads "Level 5/5" with the count of waiting rewards beside
    // it ("Level 5/5  x5" after 29 clears).
    static std::string GaugeText(int32_t count);

    void ChangeBonus();
    void ChangeLevelGauge(int32_t count);
    platform::Routine ShowLevelClearEffect();

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetGaugeWidth(float width);
    void OnClickBonus();
};
