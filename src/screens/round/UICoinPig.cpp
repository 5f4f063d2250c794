/*
 * Runs the piggy bank widget: it builds the template, attaches copies of it and keeps faces,
 * gauge, count and countdown in step with one coin count. All updates end in SetData(int32_t),
 * which picks the face, writes the text, sets the gauge width and restarts two routines, one for
 * the time left and one that lines up the coin icon with the text. The three-step path (old count,
 * gauge fill, new count) is built on that same method. Enabling subscribes to bank changes but
 * draws no count, so the owner calls a SetData after Attach. Routines start only while the widget
 * is active.
 */
#include "screens/round/UICoinPig.h"

#include <string>

#include "motion/TransformUtil.h"
#include "motion/Tween.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerCoinPig.h"
#include "progression/ControllerSetting.h"
#include "screens/round/RoundUi.h"
#include "services/Clock.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {

using Util::EasingCurve::EASING_TYPE;

const CoinPigData& Bank() {
    return Data::CoinPig().coinPigData;
}

// A bank without save data counts as 0 coins, so the widget can be drawn before anything is saved.
int32_t SavedCoin() {
    return Bank().m_saveData ? Bank().m_saveData->coin : 0;
}

}  // namespace

Node* UICoinPig::BuildTemplate(Node* parent) {
    Node* root = ui::MakeRect(kTemplateName, parent, {420, 220});
    auto* pig = root->AddBehaviour<UICoinPig>();
    pig->m_transPig = ui::MakeRect("m_transPig", root, {150, 150}, {0, 44});
    // The three faces share one picture and one place and differ only in tint. All are made here,
    // and SetData(int32_t) later leaves exactly one of them active.
    auto face = [pig](const char* name, Color color) {
        ui::Image* image = ui::MakeImage(pig->m_transPig, name, "ui/piggy_bank", {150, 150});
        image->SetColor(color);
        image->SetRaycastTarget(false);
        return image->node();
    };
    pig->m_objNormal = face("m_objNormal", {0.8f, 0.8f, 0.9f, 1});
    pig->m_objSmile = face("m_objSmile", Color::White());
    // Child of the smiling face, so it comes and goes with that face and needs no switching of its
    // own.
    ui::Image* sparkle =
        ui::MakeImage(pig->m_objSmile, "Sparkle", "effects/particle_spark", {40, 40}, {50, 50});
    sparkle->SetRaycastTarget(false);
    pig->m_objFullPig = face("m_objFullPig", {1, 0.86f, 0.35f, 1});

    // The gauge from the pig's side to the right end, with "coins/capacity" on it.
    ui::Image* frame =
        ui::MakeSliced(root, "Gauge", "ui/gauge_frame", 24, {pig->m_pigGaugeEnd + 10, 38}, {0, -62});
    frame->SetRaycastTarget(false);
    // The first width, 60, equals the default m_pigGaugeStart, which is what GaugeWidth gives for
    // an empty bank. The frame is 10 units wider than m_pigGaugeEnd, so a full gauge still fits
    // inside its border.
    ui::Image* fill =
        ui::MakeSliced(frame->node(), "m_rectGaugeValue", "ui/gauge_fill", 24, {60, 28}, {5, 0}, ui::kLeft);
    fill->SetColor(UIStyle::kYellow);
    fill->SetRaycastTarget(false);
    pig->m_rectGaugeValue = ui::RectTransform::Of(fill->node());
    pig->m_objGemValue = ui::MakeRect("m_objGemValue", frame->node(), {300, 34});
    ui::Image* coin = ui::MakeImage(pig->m_objGemValue, "m_rectGemCountIcon", "ui/icon_gem", {30, 30});
    coin->SetRaycastTarget(false);
    pig->m_rectGemCountIcon = ui::RectTransform::Of(coin->node());
    pig->m_textCoinCount = RoundUi::MakeLabel(pig->m_objGemValue, "m_textCoinCount", 26, {200, 34});
    pig->m_textCoinCount->SetWrap(false);

    pig->m_objFull = ui::MakeRect("m_objFull", root, {200, 40}, {0, 120});
    ui::Image* fullPad = ui::MakeSliced(pig->m_objFull, "Pad", "ui/popup_title", 40, {200, 44});
    fullPad->SetRaycastTarget(false);
    pig->m_textFull = RoundUi::MakeLabel(pig->m_objFull, "m_textFull", 28, {180, 36});
    pig->m_textFull->SetColor(UIStyle::kYellow);
    pig->m_textFull->SetWrap(false);
    pig->m_textRemainTime = RoundUi::MakeLabel(root, "m_textRemainTime", 24, {240, 30}, {0, -98});
    pig->m_textRemainTime->SetColor(UIStyle::kMinus);
    pig->m_textRemainTime->SetWrap(false);
    return root;
}

// Registers the template on first use, so callers need no setup step. Returns null when no
// instance could be made or it lacks the component; callers must check.
UICoinPig* UICoinPig::Attach(Node* anchor) {
    if (!Templates::Has(kTemplateName)) Templates::Register(kTemplateName, &UICoinPig::BuildTemplate);
    Node* made = Templates::Instantiate(kTemplateName, anchor);
    UICoinPig* pig = made ? made->GetBehaviour<UICoinPig>() : nullptr;
    if (!pig) return nullptr;
    Util::Transform::SetParent(made, anchor);
    if (auto* rect = ui::RectTransform::Of(made)) rect->SetAnchoredPosition({0, 0});
    return pig;
}

// Both subscriptions are keyed by this, the same key OnDisable uses to drop them. The caption is
// set again here because a language change while the widget was disabled would have gone
// unnoticed.
void UICoinPig::OnEnable() {
    Controller::CoinPig::m_eventChangeCoinPig.Subscribe(this, [this] { SetData(); });
    Controller::Setting::m_eventChangeLanguage.Subscribe(
        this, [this] { UIStyle::SetKeyText(m_textFull, "Normal113"); });
    // A squash cut short by disabling could have left the pig flattened, so it starts again at
    // full scale.
    if (m_transPig) m_transPig->SetLocalScale({1, 1, 1});
    UIStyle::SetKeyText(m_textFull, "Normal113");
}

void UICoinPig::OnDisable() {
    Controller::CoinPig::m_eventChangeCoinPig.Unsubscribe(this);
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
}

// Maps a count linearly onto the widths from m_pigGaugeStart to m_pigGaugeEnd. With the default 60
// and 340 and a capacity of 200, 50 coins give 60 + 280 * 50 / 200 = 130. A capacity of zero or
// less gives the start width, which avoids dividing by zero.
float UICoinPig::GaugeWidth(int32_t coinCount) const {
    const int32_t capacity = Bank().target_02;
    if (capacity <= 0) return m_pigGaugeStart;
    return m_pigGaugeStart +
           (m_pigGaugeEnd - m_pigGaugeStart) * static_cast<float>(coinCount) / static_cast<float>(capacity);
}

void UICoinPig::SetGauge(float width) {
    if (m_rectGaugeValue) m_rectGaugeValue->SetWidth(width);
}

void UICoinPig::SetData() {
    SetData(SavedCoin());
}

// Redraws everything for one count. With targets of 50 and 100, 30 coins show the normal face, 70
// the smiling one and 100 the full one. The count may differ from the saved one, as when FillGauge
// starts from an older value.
void UICoinPig::SetData(int32_t coinCount) {
    Controller::CoinPig::CheckDeleteTime();
    const CoinPigData& bank = Bank();
    // Kept so that RemainTime can tell whether the count on show still matches the bank.
    m_shownCoin = coinCount;
    const bool full = coinCount >= bank.target_02;
    RoundUi::SetActive(m_objFull, full);
    RoundUi::SetActive(m_objFullPig, full);
    RoundUi::SetActive(m_objNormal, !full && coinCount < bank.target_01);
    RoundUi::SetActive(m_objSmile, !full && coinCount >= bank.target_01);
    UIStyle::SetPlainText(
        m_textCoinCount, Log::Format("{0}/{1}", {std::to_string(coinCount), std::to_string(bank.target_02)}));
    SetGauge(GaugeWidth(coinCount));
    RoundUi::SetActive(m_textRemainTime, full);
    // Stopped even when the bank is not full, so a countdown from an earlier full state cannot go
    // on.
    StopRoutine(m_coroutineRemainTime);
    if (full && isActiveAndEnabled()) m_coroutineRemainTime = StartRoutine(RemainTime());
    StopRoutine(m_coroutinePlace);
    if (isActiveAndEnabled()) m_coroutinePlace = StartRoutine(PlaceCount());
}

// Rewrites the time left until it reaches zero, then lets SetData redraw the widget. The bank is
// read again on each pass, so a changed deleteTime is followed.
Routine UICoinPig::RemainTime() {
    bool waited = false;
    for (;;) {
        const CoinPigData& bank = Bank();
        if (!bank.m_saveData) co_return;
        const auto left = services::Clock::Until(bank.m_saveData->deleteTime);
        if (left.count() <= 0) break;
        UIStyle::SetPlainText(m_textRemainTime, services::Clock::FormatHms(left));
        co_await WaitRealSeconds(kRemainRefresh);
        waited = true;
    }
    // Cleared before SetData is called below: SetData stops whatever this handle holds, and that
    // would be the routine now running.
    m_coroutineRemainTime.reset();
    UIStyle::SetPlainText(m_textRemainTime, services::Clock::FormatHms({}));
    // Shown again once the day ran out, or when the count shown is not the bank's. A bank past its
    // day that the expiry check leaves full (more coins than its row's target) would otherwise
    // start this countdown again at once, without end.
    if (waited || SavedCoin() != m_shownCoin) SetData();
}

// Centres icon and text as a pair, measuring the text a frame after it was set. With the 30-unit
// icon and text 100 wide, the icon goes to x = -53 and the label to x = 18. Centred text then
// spans -32 to 68 and the icon -68 to -38, leaving a gap of 6.
Routine UICoinPig::PlaceCount() {
    co_await NextFrame();
    if (!m_textCoinCount || !m_rectGemCountIcon) co_return;
    const float width = RoundUi::ShownWidth(m_textCoinCount);
    m_rectGemCountIcon->SetAnchoredPosition({-(width * 0.5f) - 3, 0});
    if (auto* rect = ui::RectTransform::Of(m_textCoinCount->node()))
        rect->SetAnchoredPosition({m_rectGemCountIcon->size().x * 0.5f + 3, 0});
}

void UICoinPig::SetData(int32_t prevCount, int32_t coinCount) {
    SetData(prevCount);
    // An older fill still running would write the gauge width in turn with the new one.
    StopRoutine(m_coroutineGauge);
    if (isActiveAndEnabled()) m_coroutineGauge = StartRoutine(FillGauge(prevCount, coinCount));
}

// Only the gauge moves during the fill; text and face stay at prevCount until the last SetData.
// The tween callback goes through a Ref because the widget may be destroyed before the tween ends.
Routine UICoinPig::FillGauge(int32_t prevCount, int32_t coinCount) {
    Ref<UICoinPig> self(this);
    // Named, not a temporary of the co_await (see platform/Routine.h).
    Routine fill = Util::Tween::TweenFloat(GaugeWidth(prevCount), GaugeWidth(coinCount), 0.3f, false,
                                           EASING_TYPE::linear, {}, [self](float width) {
                                               if (UICoinPig* pig = self.get()) pig->SetGauge(width);
                                           });
    co_await fill;
    SetData(coinCount);
}

void UICoinPig::GetCoinEffect() {
    if (!m_transPig || !isActiveAndEnabled()) return;
    // Coins arriving in quick succession restart the squash from full height rather than running
    // several at once.
    StopRoutine(m_coroutineSquash);
    Ref<Node> pig(m_transPig);
    m_coroutineSquash = StartRoutine(
        Util::Tween::TweenFloatPingPong(1, 0.8f, 0.1f, 1, EASING_TYPE::linear, {}, [pig](float y) {
            // Only y is changed; x and z are read back from the node on each step, so other
            // scaling on those axes survives.
            if (Node* n = pig.get()) {
                Vec3 s = n->localScale();
                n->SetLocalScale({s.x, y, s.z});
            }
        }));
}
