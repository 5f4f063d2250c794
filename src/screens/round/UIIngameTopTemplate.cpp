// The top bar's template: a row of buttons around the level, then the score over its star gauge,
// and the round's gem panel on the right.
#include "platform/Node.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "screens/round/RoundUi.h"
#include "screens/round/UIChangeBallEffect.h"
#include "screens/round/UIIngameTop.h"
#include "shell/UIStyle.h"

using namespace platform;

namespace {

// These are the centre lines of their rows, measured down from the top edge, hence negative.
constexpr float kRowY = -64;     // the button row, below the top edge
constexpr float kScoreY = -150;  // the score text
constexpr float kGaugeY = -200;  // the star gauge
constexpr float kButton = 88;

// A null icon leaves the button's face empty for the caller to fill, and a null alert means the
// button has no mark. Otherwise the mark's node is written to *alert, which lets the caller pass
// the address of a member directly.
ui::Button* MakeIconButton(Node* parent, const char* name, const char* icon, float x, Node** alert) {
    ui::Button* button =
        ui::MakeButton(parent, name, {"ui/button_round"}, {kButton, kButton}, {x, kRowY}, ui::kTop);
    // Place is given the button's top edge, so half its height is added to the centre line: -64 +
    // 44 = -20, and the button reaches from -20 down to -108.
    if (auto* rect = ui::RectTransform::Of(button->node()))
        rect->Place(ui::kTop, {x, kRowY + kButton * 0.5f}, {kButton, kButton});
    if (icon) {
        ui::Image* image = ui::MakeImage(button->node(), "Icon", icon, {56, 56});
        image->SetRaycastTarget(false);
    }
    if (alert) {
        // Anchored to the top-right corner and moved 4 outward on both axes.
        ui::Image* mark = ui::MakeImage(button->node(), "Alert", "ui/icon_alert", {34, 34}, {4, 4}, {1, 1});
        mark->SetRaycastTarget(false);
        *alert = mark->node();
    }
    return button;
}

}  // namespace

// Fills the member pointers that the refresh and click methods of UIIngameTop work on, so a widget
// added here needs its pointer stored on top to be driven later.
Node* UIIngameTop::BuildTemplate(Node* parent) {
    Node* root = ui::MakeRect("UIIngameTop", parent, {720, 250}, {0, 0}, ui::kTop);
    if (auto* rect = ui::RectTransform::Of(root)) {
        // Anchors on both top corners stretch the bar across its parent. With a size delta of 0
        // the width is the parent's own, and the 720 given above no longer sets it.
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, 250});
        rect->SetAnchoredPosition({0, 0});
    }
    auto* top = root->AddBehaviour<UIIngameTop>();
    ui::Image* pad = ui::MakeSliced(root, "BarPad", "ui/panel_inset", 32, {740, 124}, {0, 8}, ui::kTop);
    pad->SetColor({1, 1, 1, 0.8f});
    pad->SetRaycastTarget(false);

    // The buttons stand in mirrored pairs at 208 and 306 from the middle. Their centres are 98
    // apart, which leaves 10 between two buttons 88 wide. The inner edges at 164 clear the level
    // label, which reaches 150 to either side.
    top->m_btnMusic = MakeIconButton(root, "m_btnMusic", "ui/icon_music", -306, &top->m_objMusicAlert);
    top->m_btnPause = MakeIconButton(root, "m_btnPause", "ui/icon_pause", -208, nullptr);
    top->m_btnBallShop = MakeIconButton(root, "m_btnBallShop", nullptr, 208, &top->m_objBallAlert);
    top->m_changeBallEffect = UIChangeBallEffect::Build(top->m_btnBallShop->node(), 64);
    // The ball effect was added to the button after the alert mark, so the mark is moved to the
    // end to be drawn over it.
    top->m_objBallAlert->SetAsLastSibling();
    top->m_btnShop = MakeIconButton(root, "m_btnShop", "ui/icon_shop", 306, &top->m_objShopAlert);

    top->m_textStage = RoundUi::MakeLabel(root, "m_textStage", 40, {300, 60}, {0, kRowY}, ui::kTop);
    if (auto* rect = ui::RectTransform::Of(top->m_textStage->node()))
        rect->Place(ui::kTop, {0, kRowY + 30}, {300, 60});
    top->m_textStage->SetWrap(false);
    top->m_textStage->SetBestFit(true, 20);
    top->m_textStage->SetColor(UIStyle::kCyan);

    // Score over the gauge; the score pops on every change.
    top->m_textScore = RoundUi::MakeLabel(root, "m_textScore", 46, {300, 56});
    if (auto* rect = ui::RectTransform::Of(top->m_textScore->node()))
        rect->Place(ui::kTop, {0, kScoreY + 28}, {300, 56});
    top->m_textScore->SetWrap(false);
    top->m_textScore->SetBestFit(true, 20);
    top->m_animScore = top->m_textScore->node()->AddBehaviour<ui::AnimationPlayer>();
    ui::AnimationClip pop(kScoreAnimation, 0.2f);
    // The scale starts and ends at 1, so a pop leaves the text at its normal size. CountScore
    // plays the clip by the name kScoreAnimation, and its 0.2 s slightly outlast the count.
    pop.Add("", ui::AnimProperty::Scale, AnimationCurve{{0, 1}, {0.08f, 1.18f}, {0.2f, 1}});
    top->m_animScore->AddClip(std::move(pop));

    // The frame is 14 wider than the fullest fill, 286 + 14 = 300. That leaves 7 at each end,
    // which is also the x offset of the fill's root.
    const float gaugeWidth = top->m_maxGaugeValue + 14;
    ui::Image* frame = ui::MakeSliced(root, "Gauge", "ui/gauge_frame", 24, {gaugeWidth, 30});
    if (auto* rect = ui::RectTransform::Of(frame->node()))
        rect->Place(ui::kTop, {0, kGaugeY + 15}, {gaugeWidth, 30});
    frame->SetRaycastTarget(false);
    Node* fillRoot = ui::MakeRect("Fill", frame->node(), {top->m_maxGaugeValue, 20}, {7, 0}, ui::kLeft);
    // Starts with no width; RefreshScore sets the width from GaugeWidth, and the left anchor keeps
    // the start of the bar in place.
    top->m_imgGaugeValue =
        ui::MakeSliced(fillRoot, "m_imgGaugeValue", "ui/gauge_fill", 24, {0, 20}, {0, 0}, ui::kLeft);
    top->m_imgGaugeValue->SetColor(UIStyle::kMagenta);
    top->m_imgGaugeValue->SetRaycastTarget(false);
    // The stars stand over the gauge where they are earned: the first early, the others at their
    // gauge widths.
    const float starX[3] = {48, top->m_secondGaugeValue, top->m_maxGaugeValue};
    for (int i = 0; i < 3; ++i) {
        // The slot is placed by its left edge, so half its width is taken off to centre the star
        // on its score: the second star at 205 spans 185 to 225.
        Node* slot =
            ui::MakeRect("Star" + std::to_string(i), fillRoot, {40, 40}, {starX[i] - 20, 0}, ui::kLeft);
        ui::Image* empty = ui::MakeImage(slot, "Empty", "ui/star_empty", {40, 40});
        empty->SetRaycastTarget(false);
        // Only the lit picture goes into m_arrayStars. The empty one stays active behind it and
        // shows again whenever the lit one is switched off.
        ui::Image* lit = ui::MakeImage(slot, "m_arrayStars_" + std::to_string(i), "ui/star_filled", {44, 44});
        lit->SetRaycastTarget(false);
        top->m_arrayStars[static_cast<size_t>(i)] = lit->node();
    }

    // The gem panel: its anchor stays, the panel slides in over it.
    // Its pivot is its centre, so the panel's resting local position is zero.
    Node* gemRoot = ui::MakeRect("GemEffectRoot", root, {150, 52});
    // The panel is 150 wide and placed by its centre, so -14 - 75 leaves its right edge 14 inside
    // the edge of the bar.
    if (auto* rect = ui::RectTransform::Of(gemRoot))
        rect->Set({1, 1}, {1, 1}, ui::kCenter, {-14 - 75, kGaugeY}, {150, 52});
    Node* panel = ui::MakeRect("m_canvasGemEffect", gemRoot, {150, 52});
    top->m_canvasGemEffect = panel->AddBehaviour<ui::CanvasGroup>();
    // Fully transparent until RefreshGemPanel fades it in, so the panel's place off to the side is
    // not seen before the first gem.
    top->m_canvasGemEffect->SetAlpha(0);
    top->m_canvasGemEffect->SetBlocksRaycasts(false);
    ui::Image* gemPad = ui::MakeSliced(panel, "Pad", "ui/panel_inset", 24, {150, 52});
    gemPad->SetRaycastTarget(false);
    ui::Image* gem = ui::MakeImage(panel, "GemIcon", "ui/icon_gem", {46, 46}, {4, 0}, ui::kLeft);
    gem->SetRaycastTarget(false);
    top->m_textGem = RoundUi::MakeLabel(panel, "GemCount", 30, {94, 46}, {-6, 0}, ui::kRight);
    top->m_textGem->SetWrap(false);
    top->m_textGem->SetBestFit(true, 14);
    // Hangs on gemRoot and not on the sliding panel, so gem flights have a fixed end while the
    // panel still moves. The icon's centre is at 4 + 23 = 27; taking off half the target's width,
    // 5, puts the target's centre there too.
    top->m_transGemTarget = ui::MakeRect("GemTarget", gemRoot, {10, 10}, {4 + 23 - 5, 0}, ui::kLeft);
    return root;
}
