// The bottom bar's template: the bar pad along the bottom edge, the aiming group (item buttons
// are added on activation), the flying group with the retrieve-balls and replay-turn buttons, and
// the splash button in the middle.
#include "platform/Node.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "screens/round/RoundUi.h"
#include "screens/round/UIIngameBottom.h"
#include "shell/UIStyle.h"

using namespace platform;

namespace {

constexpr float kRowY = 94;  // centre of the button row above the bottom edge
constexpr Vec2 kSplashSize{132, 132};

ui::CanvasGroup* MakeGroup(Node* parent, const char* name, ui::AnimationPlayer** anim) {
    Node* node = ui::MakeStretch(name, parent);
    auto* group = node->AddBehaviour<ui::CanvasGroup>();
    *anim = node->AddBehaviour<ui::AnimationPlayer>();
    ui::AnimationClip in(UIIngameBottom::kBottomAnimation, 0.25f);
    in.Add("", ui::AnimProperty::Alpha, AnimationCurve::Linear(0, 0, 0.25f, 1));
    (*anim)->AddClip(std::move(in));
    return group;
}

// A round icon button with a label under its icon.
ui::Button* MakeRoundButton(Node* parent, const char* name, const char* icon, Vec2 position, Vec2 anchor) {
    ui::Button* button = ui::MakeButton(parent, name, {"ui/button_round"}, {104, 104}, position, anchor);
    ui::Image* image = ui::MakeImage(button->node(), "Icon", icon, {64, 64}, {0, 6});
    image->SetRaycastTarget(false);
    return button;
}

void BuildSplash(UIIngameBottom* bar, Node* root) {
    bar->m_btnSplash =
        ui::MakeButton(root, "m_btnSplash", {"ui/button_round"}, kSplashSize, {0, kRowY}, ui::kBottom);
    if (auto* rect = ui::RectTransform::Of(bar->m_btnSplash->node()))
        rect->Place(ui::kBottom, {0, kRowY - kSplashSize.y * 0.5f}, kSplashSize);
    Node* button = bar->m_btnSplash->node();

    // The orb dim under its fill: the fill shows how close the energy is to a splash.
    ui::Image* dim = ui::MakeImage(button, "IconBack", "buff/splash_energy", {92, 92}, {0, 8});
    dim->SetColor({0.35f, 0.35f, 0.5f, 0.55f});
    dim->SetRaycastTarget(false);
    bar->m_imgSplashIcon = ui::MakeImage(button, "m_imgSplashIcon", "buff/splash_energy", {92, 92}, {0, 8});
    bar->m_imgSplashIcon->SetType(ui::ImageType::Filled);
    bar->m_imgSplashIcon->SetFillMethod(FillMethod::Vertical);
    bar->m_imgSplashIcon->SetRaycastTarget(false);

    ui::Image* frame =
        ui::MakeSliced(button, "GaugeFrame", "ui/gauge_frame", 24, {104, 20}, {0, 12}, ui::kBottom);
    frame->SetRaycastTarget(false);
    bar->m_imgSplashGauge = ui::MakeSliced(frame->node(), "m_imgSplashGauge", "ui/gauge_fill", 24, {98, 14});
    bar->m_imgSplashGauge->SetType(ui::ImageType::Filled);
    bar->m_imgSplashGauge->SetFillMethod(FillMethod::Horizontal);
    bar->m_imgSplashGauge->SetColor(UIStyle::kCyan);
    bar->m_imgSplashGauge->SetRaycastTarget(false);

    bar->m_objSplashEnable = ui::MakeRect("m_objSplashEnable", button, kSplashSize);
    ui::Image* ring = ui::MakeImage(bar->m_objSplashEnable, "Ring", "buff/tornado_pulse", {150, 150});
    ring->SetColor({0.45f, 0.95f, 1, 0.9f});
    ring->SetRaycastTarget(false);

    // The "ready" sparkle: a spark that pulses while the energy is full.
    ui::Image* spark =
        ui::MakeImage(button, "m_splashEnableParticle", "effects/particle_spark", {48, 48}, {40, 40});
    spark->SetRaycastTarget(false);
    bar->m_splashEnableParticle = spark->node();
    auto* pulse = spark->node()->AddBehaviour<ui::AnimationPlayer>();
    ui::AnimationClip loop("SplashReady", 0.8f, true);
    loop.Add("", ui::AnimProperty::Scale, AnimationCurve{{0, 0.6f}, {0.4f, 1.2f}, {0.8f, 0.6f}})
        .Add("", ui::AnimProperty::Rotation, AnimationCurve::Linear(0, 0, 0.8f, 90));
    pulse->AddClip(std::move(loop));
    pulse->Play("SplashReady");

    bar->m_objSplashAdsIcon =
        ui::MakeImage(button, "m_objSplashAdsIcon", "ui/icon_ad", {44, 44}, {-4, -4}, {1, 1})->node();
}

}  // namespace

Node* UIIngameBottom::BuildTemplate(Node* parent) {
    Node* root = ui::MakeStretch("UIIngameBottom", parent);
    auto* bar = root->AddBehaviour<UIIngameBottom>();

    ui::Image* pad = ui::MakeSliced(root, "BarPad", "ui/panel_inset", 32, {740, 176}, {0, -8}, ui::kBottom);
    pad->SetColor({1, 1, 1, 0.8f});
    pad->SetRaycastTarget(false);

    bar->m_cavasGroupReady = MakeGroup(root, "m_cavasGroupReady", &bar->m_animReady);
    bar->m_cavasGroupShot = MakeGroup(root, "m_cavasGroupShot", &bar->m_animShot);
    bar->m_btnRetrieve = MakeRoundButton(bar->m_cavasGroupShot->node(), "m_btnRetrieve", "ui/icon_retrieve",
                                         {280, kRowY}, ui::kBottom);
    if (auto* rect = ui::RectTransform::Of(bar->m_btnRetrieve->node()))
        rect->Place(ui::kBottom, {280, kRowY - 52}, {104, 104});
    // The replay undoes the volley in flight (the field keeps its undo lists from the shot to the
    // advance), so it stands in the flying group beside the retrieve button.
    bar->m_btnRestoreStage = MakeRoundButton(bar->m_cavasGroupShot->node(), "m_btnRestoreStage",
                                             "ui/icon_replay", {-280, kRowY}, ui::kBottom);
    if (auto* rect = ui::RectTransform::Of(bar->m_btnRestoreStage->node()))
        rect->Place(ui::kBottom, {-280, kRowY - 52}, {104, 104});
    Node* price = ui::MakeRect("Price", bar->m_btnRestoreStage->node(), {104, 34}, {0, -16}, ui::kBottom);
    ui::Image* pricePad = ui::MakeSliced(price, "Pad", "ui/panel_inset", 16, {104, 34});
    pricePad->SetRaycastTarget(false);
    ui::Image* gem = ui::MakeImage(price, "GemIcon", "ui/icon_gem", {28, 28}, {-30, 0});
    gem->SetRaycastTarget(false);
    bar->m_textRestorePrice = RoundUi::MakeLabel(price, "Text", 24, {60, 30}, {14, 0});
    bar->m_textRestorePrice->SetWrap(false);
    bar->m_textRestorePrice->SetText(std::to_string(kRestoreStagePrice));

    BuildSplash(bar, root);
    return root;
}
