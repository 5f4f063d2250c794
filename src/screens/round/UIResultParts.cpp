/*
 * Builds and runs three animated pieces: a star that lands and lights up, a gem that flies to the
 * piggy bank, and a gauge that counts level clears towards a gem reward. Star and gem report their
 * index through a callback once finished, so a caller can chain them. The gauge works out its
 * count from the saved user data each time, and a full one lets its button claim the reward and
 * open the reward effect.
 */
#include "screens/round/UIResultParts.h"

#include <algorithm>
#include <string>

#include "motion/Tween.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ConstData.h"
#include "progression/ControllerReward.h"
#include "progression/ControllerSetting.h"
#include "screens/round/RoundLinks.h"
#include "screens/round/RoundUi.h"
#include "shell/TranslateManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {

using Util::EasingCurve::EASING_TYPE;
constexpr const char* kAppearClip = "StarAppear";
constexpr const char* kFullSoundEvent = "gemFull";

// The name carries index + 1 in two digits, so index 0 becomes GemAppearAnimation_01, or
// GemFullAnimation_01 for a full bank.
std::string GemClip(bool isFull, int32_t index) {
    return (isFull ? "GemFullAnimation_" : "GemAppearAnimation_") + RoundUi::PadDigits(index + 1, 2);
}

}  // namespace

// --- star -----------------------------------------------------------------------------------------

UIResultStar* UIResultStar::Build(Node* parent, Vec2 position, float size) {
    Node* root = ui::MakeRect("UIResultStar", parent, {size, size}, position);
    auto* star = root->AddBehaviour<UIResultStar>();
    // Later children draw over earlier ones, so the burst, made first and 1.45 times the star's
    // size, stays behind as a glow.
    auto image = [root, size](const char* name, const char* sprite, float scale) {
        ui::Image* i = ui::MakeImage(root, name, sprite, {size * scale, size * scale});
        i->SetRaycastTarget(false);
        return i->node();
    };
    star->m_objParticle = image("m_objParticle", "effects/add_ball_burst", 1.45f);
    if (auto* glow = star->m_objParticle->GetBehaviour<ui::Image>()) glow->SetColor({1, 0.85f, 0.3f, 0.55f});
    auto* spin = star->m_objParticle->AddBehaviour<ui::AnimationPlayer>();
    ui::AnimationClip turn("Turn", 6, true);
    turn.Add("", ui::AnimProperty::Rotation, AnimationCurve::Linear(0, 0, 6, -360));
    spin->AddClip(std::move(turn));
    spin->Play("Turn");
    star->m_objPad = image("m_objPad", "ui/star_empty", 1);
    star->m_objAppearEffect = image("m_objAppearEffect", "ui/star_filled", 1);
    star->m_objWaitEffect = image("m_objWaitEffect", "ui/star_filled", 1);
    // The landing star drops in big and settles.
    star->m_animAppear = star->m_objAppearEffect->AddBehaviour<ui::AnimationPlayer>();
    ui::AnimationClip appear(kAppearClip, 0.3f);
    appear.Add("", ui::AnimProperty::Scale, AnimationCurve{{0, 2.6f}, {0.24f, 0.92f}, {0.3f, 1}})
        .Add("", ui::AnimProperty::Alpha, AnimationCurve::Linear(0, 0, 0.12f, 1));
    star->m_animAppear->AddClip(std::move(appear));
    star->Show(true, false, false);
    return star;
}

void UIResultStar::Show(bool pad, bool appear, bool wait) {
    RoundUi::SetActive(m_objPad, pad);
    RoundUi::SetActive(m_objAppearEffect, appear);
    RoundUi::SetActive(m_objWaitEffect, wait);
    RoundUi::SetActive(m_objParticle, wait);
}

// Only APEAR_EFFECT leads to a call of actionAppearComplete. The other two states show at once and
// report nothing, so a caller chaining stars must not wait on them.
void UIResultStar::SetData(int32_t index, STAR_STATE state,
                           std::function<void(int32_t)> actionAppearComplete) {
    m_index = index;
    m_state = state;
    m_actionAppearComplete = std::move(actionAppearComplete);
    // A landing still running from an earlier call would otherwise light this star later and fire
    // the new callback.
    StopRoutine(m_coroutineAppear);
    switch (state) {
        case STAR_STATE::DISABLE:
            Show(true, false, false);
            break;
        case STAR_STATE::APEAR_EFFECT:
            Show(true, true, false);
            if (m_animAppear) m_animAppear->Play(kAppearClip);
            m_coroutineAppear = StartRoutine(Appear());
            break;
        case STAR_STATE::WAIT_EFFECT:
            Show(false, false, true);
            break;
    }
}

// Ends in the same look and state that SetData with WAIT_EFFECT gives. The callback comes last, so
// the listener finds the star already lit.
Routine UIResultStar::Appear() {
    co_await WaitSeconds(kLandingTime);
    RoundUi::Play(SOUND_EFFECT_TYPE::starLanding);
    co_await WaitSeconds(kLitTime);
    Show(false, false, true);
    m_state = STAR_STATE::WAIT_EFFECT;
    if (m_actionAppearComplete) m_actionAppearComplete(m_index);
}

// A star disabled in mid-landing keeps the state APEAR_EFFECT and its callback does not come;
// SetData has to start it again.
void UIResultStar::OnDisable() {
    StopRoutine(m_coroutineAppear);
}

// --- gem into the piggy bank ----------------------------------------------------------------------

UIPigGemEffect* UIPigGemEffect::Build(Node* parent, int32_t index, Vec2 position, Vec2 toPig) {
    // The clips move the child Gem, not this root, so the root stays at its star and toPig is an
    // offset from there, not a position in the parent.
    Node* root = ui::MakeRect("m_arrayGems_" + std::to_string(index), parent, {60, 60}, position);
    auto* effect = root->AddBehaviour<UIPigGemEffect>();
    effect->m_index = index;
    ui::Image* gem = ui::MakeImage(root, "Gem", "ui/icon_gem", {60, 60});
    gem->SetRaycastTarget(false);
    effect->m_animEffect = root->AddBehaviour<ui::AnimationPlayer>();
    const float t = kFlightTime;
    // Every star's gem has its own path: same shape, from its own star.
    ui::AnimationClip appear(GemClip(false, index), t);
    appear.Add("Gem", ui::AnimProperty::PositionX, AnimationCurve::EaseInOut(0, 0, t, toPig.x))
        .Add("Gem", ui::AnimProperty::PositionY, AnimationCurve{{0, 0}, {t * 0.4f, 60}, {t, toPig.y}})
        .Add("Gem", ui::AnimProperty::Scale, AnimationCurve{{0, 0.4f}, {t * 0.3f, 1.2f}, {t, 0.6f}});
    effect->m_animEffect->AddClip(std::move(appear));
    // A full bank takes no more: the gem bounces off it and falls away.
    const float f = t + 0.35f;
    ui::AnimationClip full(GemClip(true, index), f);
    // With toPig at (200, -300), the gem reaches that point at t and is at (260, -390), fully
    // faded, 0.35 s later. The sound event sits at t, the moment of impact.
    full.Add("Gem", ui::AnimProperty::PositionX, AnimationCurve{{0, 0}, {t, toPig.x}, {f, toPig.x + 60}})
        .Add("Gem", ui::AnimProperty::PositionY,
             AnimationCurve{{0, 0}, {t * 0.4f, 60}, {t, toPig.y}, {f, toPig.y - 90}})
        .Add("Gem", ui::AnimProperty::Alpha, AnimationCurve{{0, 1}, {t, 1}, {f, 0}})
        .AddEvent(t, kFullSoundEvent);
    effect->m_animEffect->AddClip(std::move(full));
    // Starts hidden, and ShowGemEffect does not switch it on: the caller must activate the node
    // for the flight to be seen.
    root->SetActive(false);
    return effect;
}

// Either clip ending counts as completion, so its name is ignored. The sound hangs on the clip's
// event and so follows the timing set in Build.
void UIPigGemEffect::Awake() {
    m_animEffect->onClipEnd.Subscribe(this, [this](const std::string&) { OnCompleteAnimation(); });
    m_animEffect->onEvent.Subscribe(this, [](const std::string&, const std::string& event) {
        if (event == kFullSoundEvent) RoundUi::Play(SOUND_EFFECT_TYPE::gemFull);
    });
}

void UIPigGemEffect::OnDestroy() {
    if (m_animEffect) {
        m_animEffect->onClipEnd.Unsubscribe(this);
        m_animEffect->onEvent.Unsubscribe(this);
    }
}

// The index must be the one given to Build, because the player holds only the two clips named
// after that one.
void UIPigGemEffect::ShowGemEffect(int32_t index, bool isFull, std::function<void(int32_t)> actionComplete) {
    m_index = index;
    m_actionComplete = std::move(actionComplete);
    m_animEffect->Play(GemClip(isFull, index));
}

void UIPigGemEffect::OnCompleteAnimation() {
    if (m_actionComplete) m_actionComplete(m_index);
}

// --- level-clear bonus ----------------------------------------------------------------------------

UIResultLevelBonus* UIResultLevelBonus::Build(Node* parent, Vec2 position) {
    Node* root = ui::MakeRect("m_levelBonus", parent, {560, 110}, position);
    auto* bonus = root->AddBehaviour<UIResultLevelBonus>();
    bonus->m_textLabel = RoundUi::MakeLabel(root, "Label", 26, {300, 36}, {-110, 34});
    bonus->m_textLabel->SetAlignment(TextAnchor::MiddleLeft);
    bonus->m_textLabel->SetColor(UIStyle::kDimText);
    bonus->m_textLabel->SetWrap(false);
    // The frame is 14 units wider than the longest fill, and the fill starts 7 in from the left,
    // which leaves a margin of 7 at both ends.
    ui::Image* frame =
        ui::MakeSliced(root, "Gauge", "ui/gauge_frame", 24, {bonus->m_rectMaxSize + 14, 40}, {-50, -8});
    frame->SetRaycastTarget(false);
    bonus->m_imgLevelBonusGauge = ui::MakeSliced(frame->node(), "m_imgLevelBonusGauge", "ui/gauge_fill", 24,
                                                 {0, 30}, {7, 0}, ui::kLeft);
    bonus->m_imgLevelBonusGauge->SetColor(UIStyle::kCyan);
    bonus->m_imgLevelBonusGauge->SetRaycastTarget(false);
    bonus->m_textLevelBonusCount = RoundUi::MakeLabel(frame->node(), "m_textLevelBonusCount", 24, {300, 34});
    bonus->m_textLevelBonusCount->SetWrap(false);

    bonus->m_btnLevelClearBonus =
        ui::MakeButton(root, "m_btnLevelClearBonus", {"ui/button_round"}, {96, 96}, {226, 0});
    Node* button = bonus->m_btnLevelClearBonus->node();
    ui::Image* light = ui::MakeImage(button, "m_objLebelBonusLight", "effects/add_ball_burst", {150, 150});
    light->SetColor({1, 0.9f, 0.3f, 0.7f});
    light->SetRaycastTarget(false);
    bonus->m_objLebelBonusLight = light->node();
    // First in the child list, so that it draws behind the button's other children.
    light->node()->SetAsFirstSibling();
    ui::Image* gem = ui::MakeImage(button, "Gem", "ui/icon_gem", {54, 54}, {0, 10});
    gem->SetRaycastTarget(false);
    bonus->m_textRewardCount = RoundUi::MakeLabel(button, "m_textRewardCount", 26, {80, 30}, {0, -26});
    ui::Image* alert =
        ui::MakeImage(button, "m_objLevelBonusAlert", "ui/icon_alert", {34, 34}, {4, 4}, {1, 1});
    alert->SetRaycastTarget(false);
    bonus->m_objLevelBonusAlert = alert->node();
    return bonus;
}

// Counts the clears not yet paid out: rewardClearLevel is the number of rewards taken, each using
// up kClearsPerBonus clears. If that were 5, 23 clears and 4 rewards would leave 3. The result can
// exceed kClearsPerBonus while rewards lie unclaimed, and is 0 without a user record.
int32_t UIResultLevelBonus::Progress() {
    const SaveUserData* user = Data::User().userData.saveData;
    return user ? user->clearLevel - user->rewardClearLevel * kClearsPerBonus : 0;
}

// The gauge is not drawn here; it waits for ChangeBonus or ShowLevelClearEffect, so the fill can
// still be played.
void UIResultLevelBonus::OnEnable() {
    UIStyle::SetPlainText(m_textRewardCount, std::to_string(ConstData::lvBonusGem));
    UIStyle::SetKeyText(m_textLabel, "Normal302");
    Controller::Reward::m_eventChangeRewardClearCount.Subscribe(this, [this] { ChangeBonus(); });
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] {
        UIStyle::SetKeyText(m_textLabel, "Normal302");
        ChangeBonus();
    });
    if (m_btnLevelClearBonus) m_btnLevelClearBonus->onClick.Subscribe(this, [this] { OnClickBonus(); });
}

void UIResultLevelBonus::OnDisable() {
    Controller::Reward::m_eventChangeRewardClearCount.Unsubscribe(this);
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    if (m_btnLevelClearBonus) m_btnLevelClearBonus->onClick.Unsubscribe(this);
}

void UIResultLevelBonus::ChangeBonus() {
    ChangeLevelGauge(Progress());
}

void UIResultLevelBonus::SetGaugeWidth(float width) {
    if (m_imgLevelBonusGauge)
        if (auto* rect = ui::RectTransform::Of(m_imgLevelBonusGauge->node())) rect->SetWidth(width);
}

std::string UIResultLevelBonus::GaugeText(int32_t count) {
    // Clears past a full gauge wait as further rewards: the gauge reads full, the rewards beside it.
    const int32_t shown = std::clamp(count, 0, kClearsPerBonus);
    // With 5 clears per bonus, a count of 12 reads 5/5 followed by x2. A count of 7 has one reward
    // waiting, which the full gauge already tells, so no x1 is added.
    const int32_t waiting = count / kClearsPerBonus;
    std::string text = Log::Format("{0} {1}/{2}", {TranslateManager::Instance().GetTranslateText("Normal23"),
                                                   std::to_string(shown), std::to_string(kClearsPerBonus)});
    if (waiting > 1) text += "  x" + std::to_string(waiting);
    return text;
}

// The width is capped because the count can pass a full gauge. The alert and the light come on
// from a count of 5.
void UIResultLevelBonus::ChangeLevelGauge(int32_t count) {
    SetGaugeWidth(std::min(m_rectMaxSize * static_cast<float>(count) / kClearsPerBonus, m_rectMaxSize));
    UIStyle::SetPlainText(m_textLevelBonusCount, GaugeText(count));
    RoundUi::SetActive(m_objLevelBonusAlert, count > 4);
    RoundUi::SetActive(m_objLebelBonusLight, count > 4);
}

// Expects the new clear to be in the save data already: the bar grows from a - 1 to a, so with a
// at 3 it runs from two clears' width to three. From 6 on, the bar does not move and only the
// alert is switched on.
Routine UIResultLevelBonus::ShowLevelClearEffect() {
    const int32_t a = Progress();
    if (a >= 6) {
        RoundUi::SetActive(m_objLevelBonusAlert, true);
        co_return;
    }
    RoundUi::Play(SOUND_EFFECT_TYPE::levelClearRewardGage);
    // This object may be gone before the tween ends, so the callback goes through a Ref and does
    // nothing once get() returns null.
    Ref<UIResultLevelBonus> self(this);
    // Named, not a temporary of the co_await (see platform/Routine.h).
    Routine fill = Util::Tween::TweenFloat(m_rectMaxSize * static_cast<float>(a - 1) / kClearsPerBonus,
                                           m_rectMaxSize * static_cast<float>(a) / kClearsPerBonus,
                                           kGaugeTime, false, EASING_TYPE::linear, {}, [self](float width) {
                                               if (UIResultLevelBonus* bonus = self.get())
                                                   bonus->SetGaugeWidth(width);
                                           });
    co_await fill;
    // Comes after the fill, so that the text, alert and light change only when the bar has
    // arrived.
    ChangeLevelGauge(a);
    if (a == kClearsPerBonus) RoundUi::Play(SOUND_EFFECT_TYPE::gemstoneLanding);
}

void UIResultLevelBonus::OnClickBonus() {
    RoundUi::Play(SOUND_EFFECT_TYPE::button);
    // The click sound plays either way, but the reward effect opens only with a full gauge and
    // after GetClearReward has returned true.
    if (Progress() < kClearsPerBonus) return;
    if (!Controller::Reward::GetClearReward()) return;
    const SaveUserData* user = Data::User().userData.saveData;
    RoundLinks::RewardEffect reward;
    reward.type = REWARD_TYPE::GEM;
    reward.count = ConstData::lvBonusGem;
    // Built after the claim, from rewardClearLevel as it then stands: 4 with 5 clears per bonus
    // gives stagereward_20.
    reward.analyticsKey =
        Log::Format("stagereward_{0}", {std::to_string(user ? user->rewardClearLevel * kClearsPerBonus : 0)});
    reward.sendAnalytics = true;
    reward.index = 0;
    reward.multiple = 3;
    RoundLinks::OpenRewardEffect(reward);
}
