// The continue popup's template: the gem counter, title and explanation, the countdown number
// over its draining bar, the gem and advert buttons, and the close (give up) button.
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "screens/round/RoundUi.h"
#include "screens/round/UIPopupContinue.h"
#include "shell/UIStyle.h"

using namespace platform;

namespace {
// The x value is also the title's width, so widening the panel widens the title with it.
constexpr Vec2 kBody{620, 760};
}

// Every part the popup changes later is stored in a field of the behaviour on the shell root.
// m_uiGem is not set here and stays null after the build.
Node* UIPopupContinue::BuildTemplate(Node* parent) {
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBody);
    auto* popup = shell.root->AddBehaviour<UIPopupContinue>();
    // Hangs on the shell root, not on the body, so the {1, 1} anchor means the root's corner and
    // not the panel's.
    popup->m_transRootGem = ui::MakeRect("m_transRootGem", shell.root, {236, 70}, {-140, -70}, {1, 1});
    Node* body = shell.body;
    UIStyle::MakePad(body);
    popup->m_textTitle = UIStyle::MakeTitle(body, kBody.x);
    popup->m_btnClose = UIStyle::MakeIconButton(body, "m_btnClose", "ui/icon_close", {0, 0}, 80);
    // The {0, 0} position given above is provisional; this anchors the button to the body's
    // corner, pushed 14 units past it.
    if (auto* rect = ui::RectTransform::Of(popup->m_btnClose->node()))
        rect->Place({1, 1}, {14, 14}, {80, 80});

    popup->m_textExplain = RoundUi::MakeLabel(body, "m_textExplain", 30, {540, 150}, {0, 210});
    // Translations differ in length, so the text is fitted to its fixed 540 by 150 box.
    popup->m_textExplain->SetBestFit(true, 16);
    popup->m_textExplain->SetLineSpacing(1.1f);

    // The countdown: a big number in a ring over the bar that drains from full.
    ui::Image* ring = ui::MakeImage(body, "CountRing", "buff/tornado_pulse", {190, 190}, {0, 40});
    ring->SetColor({1, 0.35f, 0.85f, 0.9f});
    ring->SetRaycastTarget(false);
    popup->m_textCountDown = RoundUi::MakeLabel(body, "m_textCountDown", 96, {180, 140}, {0, 40});
    // The number must stay on one line, also with the two digits of the starting 10.
    popup->m_textCountDown->SetWrap(false);
    popup->m_textCountDown->SetColor(UIStyle::kYellow);
    // The frame is 16 wider and 10 taller than the bar, which leaves a border of 8 at each end.
    ui::Image* frame =
        ui::MakeSliced(body, "TimerFrame", "ui/gauge_frame", 24, {kTimerWidth + 16, 34}, {0, -90});
    frame->SetRaycastTarget(false);
    // Anchored on the left, so a change of width moves only the right end: 240 of the 480 units
    // fills the left half.
    ui::Image* bar = ui::MakeSliced(frame->node(), "m_rectTimerValue", "ui/gauge_fill", 24, {kTimerWidth, 24},
                                    {8, 0}, ui::kLeft);
    bar->SetColor(UIStyle::kMagenta);
    bar->SetRaycastTarget(false);
    popup->m_rectTimerValue = ui::RectTransform::Of(bar->node());

    // The two buttons are 250 wide and 280 apart, which leaves a gap of 30 between them.
    auto gem = UIStyle::MakeButton(body, "m_btnGem", UIStyle::ButtonColor::Pink, {250, 110}, {-140, -240});
    popup->m_btnGem = gem.button;
    popup->m_textGemCount = gem.label;
    if (auto* rect = ui::RectTransform::Of(gem.label->node())) rect->Place(ui::kCenter, {0, 2}, {150, 80});
    // The icon gets no position here; its rect is kept so that it can be moved to suit the label.
    ui::Image* gemIcon = ui::MakeImage(gem.button->node(), "m_rectGemIcon", "ui/icon_gem", {56, 56});
    gemIcon->SetRaycastTarget(false);
    popup->m_rectGemIcon = ui::RectTransform::Of(gemIcon->node());

    auto ads = UIStyle::MakeButton(body, "m_btnAds", UIStyle::ButtonColor::Green, {250, 110}, {140, -240});
    popup->m_btnAds = ads.button;
    popup->m_textContinue = ads.label;
    if (auto* rect = ui::RectTransform::Of(ads.label->node())) rect->Place(ui::kCenter, {0, 2}, {150, 80});
    ui::Image* adIcon = ui::MakeImage(ads.button->node(), "m_rectAdsIcon", "ui/icon_ad", {60, 60});
    adIcon->SetRaycastTarget(false);
    popup->m_rectAdsIcon = ui::RectTransform::Of(adIcon->node());
    // A child of the advert icon with the same size, so it covers the icon and moves along with
    // it.
    ui::Image* noAds = ui::MakeImage(adIcon->node(), "m_objNoAds", "ui/icon_no_ad", {60, 60});
    noAds->SetRaycastTarget(false);
    popup->m_objNoAds = noAds->node();
    return shell.root;
}
