/*
 * Drives the top bar of the round: stage label, score with its star gauge, alert marks, gem total
 * and the sliding gem panel. OnEnable subscribes to the controllers' events, then runs each
 * refresh once so the bar matches the present data; afterwards each event reruns the refresh it
 * concerns. The refreshes read shared data rather than event arguments, and the moving parts run
 * as routines whose handles are kept, so a newer change can replace them and OnDisable can stop
 * them. Classic rounds show a turn instead of a level and use no stars or gauge.
 */
#include "screens/round/UIIngameTop.h"

#include <algorithm>
#include <cmath>

#include "motion/Move.h"
#include "motion/Tween.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Time.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerMusic.h"
#include "progression/ControllerSetting.h"
#include "progression/ControllerShop.h"
#include "progression/ControllerUser.h"
#include "screens/round/RoundLinks.h"
#include "screens/round/RoundUi.h"
#include "screens/round/UIPopupPause.h"
#include "services/AnalyticsManager.h"
#include "shell/PopupByName.h"
#include "shell/TranslateManager.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {

namespace Ingame = Controller::Ingame;
using Util::EasingCurve::EASING_TYPE;

// Hidden and shown are the two ends of the panel's slide; parked is where it is put directly when
// there was nothing to slide out.
constexpr Vec3 kGemHidden{250, 0, 0};
constexpr Vec3 kGemParked{240, 0, 0};
constexpr Vec3 kGemShown{0, 0, 0};

}  // namespace

// Maps the score to a width in two straight pieces that meet at the second star. With star scores
// 1000 and 3000, a score of 500 gives half of m_secondGaugeValue, and 2000 gives the midpoint
// between m_secondGaugeValue and m_maxGaugeValue. From the maximum on the width stays fixed. When
// both star scores are equal the middle piece is never entered, so its divisor cannot be zero.
float UIIngameTop::GaugeWidth(int32_t score, int32_t secondStarScore, int32_t maxStarScore) const {
    if (score < secondStarScore)
        return m_secondGaugeValue * static_cast<float>(score) / static_cast<float>(secondStarScore);
    if (score < maxStarScore)
        return m_secondGaugeValue + (m_maxGaugeValue - m_secondGaugeValue) *
                                        static_cast<float>(score - secondStarScore) /
                                        static_cast<float>(maxStarScore - secondStarScore);
    return m_maxGaugeValue;
}

void UIIngameTop::OnEnable() {
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { RefreshStage(); });
    Ingame::m_eventChangeScore.Subscribe(this, [this] { RefreshScore(); });
    // A classic round shows its turn, which moves on with every turn advance.
    Ingame::m_eventChangeGameState.Subscribe(this, [this] {
        if (Data::Ingame().IsClassic()) RefreshStage();
    });
    Controller::Shop::m_eventChangeNewBallAlert.Subscribe(this, [this] { RefreshAlerts(); });
    Controller::Music::m_eventChangeMusic.Subscribe(this, [this] { RefreshAlerts(); });
    Ingame::m_eventChangeGemCount.Subscribe(this, [this] { RefreshGemPanel(); });
    Controller::Shop::m_eventChangeShopAdsRewardCount.Subscribe(this, [this] { RefreshAlerts(); });
    Controller::User::m_eventChangeGem.Subscribe(this, [this] { RefreshGem(); });
    if (m_btnMusic) m_btnMusic->onClick.Subscribe(this, [this] { OnClickMusic(); });
    if (m_btnPause) m_btnPause->onClick.Subscribe(this, [this] { OnClickPause(); });
    if (m_btnBallShop) m_btnBallShop->onClick.Subscribe(this, [this] { OnClickBallShop(); });
    if (m_btnShop) m_btnShop->onClick.Subscribe(this, [this] { OnClickShop(); });
    RefreshAlerts();
    RefreshStage();
    // No stars in classic: the gauge ("Gauge" > "Fill" > the value) is not shown.
    if (m_imgGaugeValue)
        if (Node* fill = m_imgGaugeValue->node()->parent())
            if (Node* gauge = fill->parent()) gauge->SetActive(!Data::Ingame().IsClassic());
    RefreshGem();
    // No score of zero or more equals -1, so the RefreshScore below starts a count even when the
    // score is 0.
    m_prevScore = -1;
    RefreshScore();
    RefreshGemPanel();
    // Must come after RefreshScore, which may have lit stars. Putting them out in the same frame
    // also leaves the waiting star sound with nothing to announce.
    for (Node* star : m_arrayStars) RoundUi::SetActive(star, false);
}

// Mirrors OnEnable: an event subscribed there needs its line here, or its callback would stay
// registered on a disabled bar. The routines are stopped as well because they write to the bar's
// widgets.
void UIIngameTop::OnDisable() {
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    Ingame::m_eventChangeScore.Unsubscribe(this);
    Ingame::m_eventChangeGameState.Unsubscribe(this);
    Controller::Shop::m_eventChangeNewBallAlert.Unsubscribe(this);
    Controller::Music::m_eventChangeMusic.Unsubscribe(this);
    Ingame::m_eventChangeGemCount.Unsubscribe(this);
    Controller::Shop::m_eventChangeShopAdsRewardCount.Unsubscribe(this);
    Controller::User::m_eventChangeGem.Unsubscribe(this);
    for (ui::Button* button : {m_btnMusic, m_btnPause, m_btnBallShop, m_btnShop})
        if (button) button->onClick.Unsubscribe(this);
    StopRoutine(m_coroutineScore);
    StopRoutine(m_coroutineStarSound);
    StopRoutine(m_coroutineGemMove);
    StopRoutine(m_coroutineGemFade);
}

void UIIngameTop::RefreshStage() {
    const auto& round = Data::Ingame();
    if (round.IsClassic()) {
        UIStyle::SetPlainText(m_textStage,
                              Log::Format(TranslateManager::Instance().GetTranslateText("Classic03"),
                                          {std::to_string(round.Turn())}));
        return;
    }
    UIStyle::SetPlainText(m_textStage, RoundUi::LevelText(round.level));
}

void UIIngameTop::RefreshAlerts() {
    RoundUi::SetActive(m_objBallAlert, Data::Ball().isNewOpenBall);
    RoundUi::SetActive(m_objMusicAlert, Data::Music().enableAlert);
    const SaveLocalUserData* local = Data::User().userData.saveLocalData;
    // Local save data may be absent, in which case the mark stays off. The free gem is announced
    // from level 3 on.
    RoundUi::SetActive(m_objShopAlert, local && local->isEnableFreeGem && Data::Ingame().level > 2);
}

void UIIngameTop::RefreshGem() {
    UIStyle::SetPlainText(m_textGem, RoundUi::GroupDigits(RoundUi::Gems()));
}

// The index is not checked, so callers must pass 0 to 2. A star that is already lit returns early,
// so repeated score changes do not sound it again.
void UIIngameTop::ShowStar(int index) {
    Node* star = m_arrayStars[static_cast<size_t>(index)];
    if (!star || star->activeSelf()) return;
    star->SetActive(true);
    // The sound waits for the frame's end: a star the same frame puts out again (the opening's
    // 100 and back to 0) is never heard.
    if (!m_coroutineStarSound.IsRunning()) m_coroutineStarSound = StartRoutine(PlayStarSound());
}

Routine UIIngameTop::PlayStarSound() {
    co_await NextFrame();
    // One sound covers all the stars lit in the same frame, so the loop stops at the first one
    // found.
    for (Node* star : m_arrayStars)
        if (star && star->activeSelf()) {
            RoundUi::Play(SOUND_EFFECT_TYPE::starPoint);
            break;
        }
    // Clears the handle once the sound is settled, so that a star lit later can start a new wait.
    m_coroutineStarSound.reset();
}

void UIIngameTop::RefreshScore() {
    const auto& round = Data::Ingame();
    const int32_t score = round.score;
    if (round.IsClassic()) {
        // No stars in classic (the gauge is hidden): the score counts alone.
        if (m_prevScore != score) {
            // The running count has left m_prevScore at the number last shown, so the new one
            // continues from there without a jump. If a count from 0 to 100 has reached 40 when
            // the score becomes 160, the next runs from 40 to 160.
            StopRoutine(m_coroutineScore);
            m_coroutineScore = StartRoutine(CountScore(score));
        }
        return;
    }
    // The round's opening scores 100 and then 0 to start the count afresh; stars lit by the 100
    // would stand over a score of 0 (all three on a map whose star scores are that low).
    if (score <= 0)
        for (Node* star : m_arrayStars) RoundUi::SetActive(star, false);
    if (score > 0) ShowStar(0);
    if (score >= round.secondStarScore) ShowStar(score < round.maxStarScore ? 1 : 2);
    // The gauge takes its new width at once; only the number is counted up over time.
    if (m_imgGaugeValue)
        if (auto* rect = ui::RectTransform::Of(m_imgGaugeValue->node()))
            rect->SetWidth(GaugeWidth(score, round.secondStarScore, round.maxStarScore));
    if (m_prevScore != score) {
        StopRoutine(m_coroutineScore);
        m_coroutineScore = StartRoutine(CountScore(score));
    }
}

// Moves the shown number in a straight line from m_prevScore to the target, taking 1 / kCountSpeed
// seconds of Time::deltaTime. It stores each shown value back in m_prevScore, which is what lets
// RefreshScore interrupt it at any frame.
Routine UIIngameTop::CountScore(int32_t target) {
    if (m_animScore) m_animScore->Play(kScoreAnimation);
    const int32_t start = m_prevScore;
    float t = 0;
    for (;;) {
        t += Time::deltaTime() * kCountSpeed;
        if (t >= 1) break;
        const float shown =
            static_cast<float>(start) + static_cast<float>(target - start) * std::clamp(t, 0.f, 1.f);
        // From -1 to 100 at t = 0.5 the value is 49.5, shown as 49.
        m_prevScore = static_cast<int32_t>(shown);  // truncated, as the count shows it
        UIStyle::SetPlainText(m_textScore, RoundUi::GroupDigits(m_prevScore));
        co_await NextFrame();
    }
    // The end value is written from the integer target itself, so float rounding in the steps
    // cannot leave the label off by a little.
    UIStyle::SetPlainText(m_textScore, RoundUi::GroupDigits(target));
    m_prevScore = target;
}

// Slides the gem panel in when the round's gem count rises above zero and out when it returns to
// zero. m_isShowGemEffect remembers which way the panel last went, so only a real change starts an
// animation.
void UIIngameTop::RefreshGemPanel() {
    if (!m_canvasGemEffect) return;
    const bool hasGems = Data::Ingame().gemCount > 0;
    // A later gem while the panel is in (or coming in) changes nothing: stopping its entry here
    // would leave it frozen half way.
    if (hasGems && m_isShowGemEffect) return;
    // Both old routines must end before new ones start, or two of them would write the same
    // position and alpha in one frame.
    StopRoutine(m_coroutineGemMove);
    StopRoutine(m_coroutineGemFade);
    Node* panel = m_canvasGemEffect->node();
    ui::CanvasGroup* group = m_canvasGemEffect;
    // Captures the group pointer by value because the fade routine goes on using this callback
    // after the method has returned.
    auto setAlpha = [group](float a) { group->SetAlpha(a); };
    if (hasGems) {
        m_isShowGemEffect = true;
        m_coroutineGemMove = StartRoutine(
            Util::Move::MoveByTime(panel, kGemHidden, kGemShown, false, 0.5f, EASING_TYPE::linear));
        m_coroutineGemFade =
            StartRoutine(Util::Tween::TweenFloat(0, 1, 0.4f, false, EASING_TYPE::linear, {}, setAlpha));
        return;
    }
    // The panel was not in, so there is no exit to play. This is the usual path when the bar is
    // enabled in a round without gems.
    if (!m_isShowGemEffect) {
        panel->SetLocalPosition(kGemParked);
        return;
    }
    // Cleared as the exit starts, not when it ends, so a gem collected during the exit brings the
    // panel in again.
    m_isShowGemEffect = false;
    m_coroutineGemMove = StartRoutine(
        Util::Move::MoveByTime(panel, kGemShown, kGemHidden, false, 0.5f, 0.3f, EASING_TYPE::linear));
    m_coroutineGemFade =
        StartRoutine(Util::Tween::TweenFloat(1, 0, 0.2f, 0.5f, false, EASING_TYPE::linear, {}, setAlpha));
}

void UIIngameTop::OnClickMusic() {
    RoundUi::Play(SOUND_EFFECT_TYPE::button);
    PopupByName::Open("UIPopupMusic");
}

void UIIngameTop::OnClickPause() {
    // While this popup is open the tap is ignored entirely, without even the button sound.
    if (PopupByName::FindOpen("UIPopupExclamation")) return;
    RoundUi::Play(SOUND_EFFECT_TYPE::button);
    UIManager::Instance().OpenPopup<UIPopupPause>();
}

void UIIngameTop::OnClickBallShop() {
    RoundUi::Play(SOUND_EFFECT_TYPE::button);
    RoundLinks::OpenShop(SHOP_TYPE::BALL);
    // The ball-skin guide is closed once its button has been used, and only if it is open.
    if (PopupByName::FindOpen("UIPopupGuideChangeBallSkin")) PopupByName::Close("UIPopupGuideChangeBallSkin");
}

void UIIngameTop::OnClickShop() {
    RoundUi::Play(SOUND_EFFECT_TYPE::button);
    RoundLinks::OpenShop(SHOP_TYPE::GEM);
    AnalyticsManager::Instance().ClickIngameShop(Data::Ingame().level);
}
