#pragma once
// The top bar of the round: the level, the score with its star gauge and three stars, the round's
// gem panel (it slides in while gems fly to it), and the music, pause, ball-shop and gem-shop
// buttons with their alerts.
//
// The score counts up on game time (6 per second of the gap, so it stops while the game is
// paused); a star lights, with its sound (one per frame), the first time the score reaches it,
// and a score back at 0 puts the stars out.
#include <array>
#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/Routine.h"

namespace platform {
class Node;
namespace ui {
class AnimationPlayer;
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace platform
class UIChangeBallEffect;

class UIIngameTop : public platform::Behaviour {
public:
    static constexpr const char* kScoreAnimation = "UIScoreAnimation";
    static constexpr float kCountSpeed = 6;  // of the gap per game second

    static platform::Node* BuildTemplate(platform::Node* parent);

    float m_maxGaugeValue = 286;     // gauge width at the third star
    float m_secondGaugeValue = 205;  // gauge width at the second star
    platform::ui::Button* m_btnMusic = nullptr;
    platform::Node* m_objMusicAlert = nullptr;
    platform::ui::Button* m_btnPause = nullptr;
    platform::ui::Button* m_btnShop = nullptr;
    platform::Node* m_objShopAlert = nullptr;
    platform::ui::Button* m_btnBallShop = nullptr;
    platform::Node* m_objBallAlert = nullptr;
    platform::ui::Text* m_textStage = nullptr;
    platform::ui::AnimationPlayer* m_animScore = nullptr;
    platform::ui::Text* m_textScore = nullptr;
    platform::ui::Image* m_imgGaugeValue = nullptr;
    std::array<platform::Node*, 3> m_arrayStars{};
    platform::ui::CanvasGroup* m_canvasGemEffect = nullptr;
    bool m_isShowGemEffect = false;
    int32_t m_prevScore = -1;  // the score on display

    // Where gem flights end: the panel's gem icon in its shown place.
    platform::Node* m_transGemTarget = nullptr;
    platform::ui::Text* m_textGem = nullptr;
    UIChangeBallEffect* m_changeBallEffect = nullptr;

    // Gauge width for a score (the second star at m_secondGaugeValue, the third at the maximum).
    float GaugeWidth(int32_t score, int32_t secondStarScore, int32_t maxStarScore) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshStage();
    void RefreshAlerts();
    void RefreshScore();
    void RefreshGemPanel();
    void RefreshGem();
    void ShowStar(int index);
    platform::Routine CountScore(int32_t target);
    platform::Routine PlayStarSound();

    void OnClickMusic();
    void OnClickPause();
    void OnClickBallShop();
    void OnClickShop();

    platform::RoutineHandle m_coroutineScore;
    platform::RoutineHandle m_coroutineStarSound;
    platform::RoutineHandle m_coroutineGemMove;
    platform::RoutineHandle m_coroutineGemFade;
};
