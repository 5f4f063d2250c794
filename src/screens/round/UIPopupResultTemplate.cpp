// The result popup's template: the headline and level, the stars over the clear burst, the piggy
// bank with the gems' paths into it, the level-clear bonus, the reward shortcuts and the ways on.
#include <string>

#include "platform/Node.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "screens/round/RoundUi.h"
#include "screens/round/UIPopupResult.h"
#include "screens/round/UIResultParts.h"
#include "shell/UIStyle.h"

using namespace platform;

namespace {

constexpr Vec2 kBody{650, 1040};
constexpr float kHeaderY = -78;  // below the top edge: the level on the left, the gems on the right
constexpr float kStarY = 272;
constexpr float kPigY = 50;
constexpr float kBonusY = -140;
constexpr float kShortcutY = -265;
constexpr float kButtonsY = -415;
constexpr float kStarX[3] = {-165, 0, 165};
// The middle star sits 26 higher, at y 298; the gems start from the same raised spots.
constexpr float kStarLift[3] = {0, 26, 0};

// Label and alert stay null when MakeShortcut is given no name for them.
struct Shortcut {
    ui::Button* button = nullptr;
    ui::Text* label = nullptr;
    Node* alert = nullptr;
};

// The label and alert arguments are node names, not texts; the wording is set later by
// RefreshTexts. Without a label the icon sits in the middle of the button instead of 22 above it.
Shortcut MakeShortcut(Node* body, const char* name, const char* icon, float x, const char* label,
                      const char* alert) {
    Shortcut s;
    s.button = ui::MakeButton(body, name, {"ui/list_cell"}, {180, 110}, {x, kShortcutY});
    ui::Image* image = ui::MakeImage(s.button->node(), "Icon", icon, {54, 54}, {0, label ? 22.f : 0.f});
    image->SetRaycastTarget(false);
    if (label) {
        // Two lines for the longer translations ("Бесплатные кристаллы") rather than a tiny one.
        s.label = RoundUi::MakeLabel(s.button->node(), label, 22, {168, 50}, {0, -27});
        s.label->SetWrap(true);
        s.label->SetLineSpacing(0.9f);
        s.label->SetBestFit(true, 14);
    }
    if (alert) {
        // Pinned to the button's top right corner and pushed 4 beyond it.
        ui::Image* mark = ui::MakeImage(s.button->node(), alert, "ui/icon_alert", {36, 36}, {4, 4}, {1, 1});
        mark->SetRaycastTarget(false);
        s.alert = mark->node();
    }
    return s;
}

}  // namespace

// Siblings made later draw over earlier ones, so the order of the calls below is also the
// layering. All buttons for both outcomes are built here, and OnEnable chooses which to show.
Node* UIPopupResult::BuildTemplate(Node* parent) {
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBody);
    auto* popup = shell.root->AddBehaviour<UIPopupResult>();
    Node* body = shell.body;
    UIStyle::MakePad(body);
    popup->m_textResult = UIStyle::MakeTitle(body, kBody.x);
    popup->m_textLevel = RoundUi::MakeLabel(body, "m_textLevel", 38, {280, 56}, {40, kHeaderY}, {0, 1});
    popup->m_textLevel->SetColor(UIStyle::kCyan);
    popup->m_textLevel->SetWrap(false);
    popup->m_textLevel->SetBestFit(true, 20);
    popup->m_textLevel->SetAlignment(TextAnchor::MiddleLeft);
    // Left empty here; OnEnable attaches the gem display to it.
    popup->m_transRootUIGem = ui::MakeRect("m_transRootUIGem", body, {236, 70}, {-30, kHeaderY + 7}, {1, 1});

    // The burst behind the stars of a cleared level, turning slowly.
    ui::Image* burst =
        ui::MakeImage(body, "m_objClearEffect", "effects/blast_flash", {560, 360}, {0, kStarY});
    burst->SetColor({1, 0.45f, 0.9f, 0.45f});
    burst->SetRaycastTarget(false);
    popup->m_objClearEffect = burst->node();
    auto* turn = burst->node()->AddBehaviour<ui::AnimationPlayer>();
    // Scales the burst from 0.92 up to 1.06 at 1.2 seconds and back at 2.4. The first and last
    // keys are equal, so the loop has no jump.
    ui::AnimationClip pulse("ClearPulse", 2.4f, true);
    pulse.Add("", ui::AnimProperty::Scale, AnimationCurve{{0, 0.92f}, {1.2f, 1.06f}, {2.4f, 0.92f}});
    turn->AddClip(std::move(pulse));
    turn->Play("ClearPulse");

    popup->m_transPig = ui::MakeRect("m_transPig", body, {420, 220}, {0, kPigY});
    // An invisible button over the pig, which OnEnable attaches under m_transPig. Made after that
    // node, it lies on top and takes the taps; its image is fully transparent but still there to
    // be hit.
    popup->m_btnCoinPig = ui::MakeButton(body, "m_btnCoinPig", {""}, {200, 180}, {0, kPigY + 40});
    popup->m_btnCoinPig->node()->GetBehaviour<ui::Image>()->SetColor({0, 0, 0, 0});

    // The point the gems fly to, 4 above the centre of the pig's button.
    const Vec2 pig{0, kPigY + 44};
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{kStarX[i], kStarY + kStarLift[i]};
        popup->m_arrayUIStars[static_cast<size_t>(i)] = UIResultStar::Build(body, at, i == 1 ? 150.f : 126.f);
        popup->m_arrayUIStars[static_cast<size_t>(i)]->node()->SetName("m_arrayUIStars_" + std::to_string(i));
    }
    // A second loop, so that every gem is made after all the stars and flies over them. The last
    // argument is the way from star to pig: the left gem starts at (-165, 272) and moves by (165,
    // -178), the middle one starts at (0, 298) and moves by (0, -204).
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{kStarX[i], kStarY + kStarLift[i]};
        popup->m_arrayGems[static_cast<size_t>(i)] = UIPigGemEffect::Build(body, i, at, pig - at);
    }
    popup->m_levelBonus = UIResultLevelBonus::Build(body, {0, kBonusY});

    Shortcut time = MakeShortcut(body, "m_btnTime", "ui/icon_clock", -200, "m_textTime", "m_objAlertTime");
    popup->m_btnTime = time.button;
    popup->m_textTime = time.label;
    popup->m_objAlertTime = time.alert;
    Shortcut daily =
        MakeShortcut(body, "m_btnDailyFree", "ui/icon_gift", 0, "m_textDailyFree", "m_objAlertDailyFree");
    popup->m_btnDailyFree = daily.button;
    popup->m_textDailyFree = daily.label;
    popup->m_objAlertDailyFree = daily.alert;
    Shortcut rank =
        MakeShortcut(body, "m_btnRank", "ui/icon_leaderboard", 200, "m_textRank", "m_objAlertRank");
    popup->m_btnRank = rank.button;
    popup->m_textRank = rank.label;
    popup->m_objAlertRank = rank.alert;
    rank.alert->SetActive(false);  // no ranking news to announce

    // Cleared: home, retry, next. Failed: home and a big retry.
    auto lobby =
        UIStyle::MakeButton(body, "m_btnLobby", UIStyle::ButtonColor::Blue, {180, 104}, {-205, kButtonsY});
    popup->m_btnLobby = lobby.button;
    popup->m_textLobby = lobby.label;
    auto retry =
        UIStyle::MakeButton(body, "m_btnRetry", UIStyle::ButtonColor::Blue, {180, 104}, {0, kButtonsY});
    popup->m_btnRetry = retry.button;
    popup->m_textRetry = retry.label;
    // The button itself is transparent and its look comes from two child images, which
    // SetEffecting shows in turn. They take no raycasts, so the tap reaches the button whichever
    // is visible.
    popup->m_btnNext = ui::MakeButton(body, "m_btnNext", {""}, {190, 104}, {205, kButtonsY});
    popup->m_btnNext->node()->GetBehaviour<ui::Image>()->SetColor({0, 0, 0, 0});
    ui::Image* enable =
        ui::MakeSliced(popup->m_btnNext->node(), "m_objEnableNext", "ui/button_green_normal", 56, {190, 104});
    enable->SetRaycastTarget(false);
    popup->m_objEnableNext = enable->node();
    ui::Image* disable = ui::MakeSliced(popup->m_btnNext->node(), "m_objDisableNext",
                                        "ui/button_green_disabled", 56, {190, 104});
    disable->SetRaycastTarget(false);
    popup->m_objDisableNext = disable->node();
    // Made after both images so that it stays readable over either.
    popup->m_textNext =
        RoundUi::MakeLabel(popup->m_btnNext->node(), "m_textNext", UIStyle::kButtonSize, {150, 80});
    popup->m_textNext->SetWrap(false);
    popup->m_textNext->SetBestFit(true, 18);
    // Overlaps the places of retry and next, so it must not be shown together with them; OnEnable
    // shows it for a lost round only.
    auto retryFail = UIStyle::MakeButton(body, "m_btnRetryFail", UIStyle::ButtonColor::Green, {300, 104},
                                         {110, kButtonsY});
    popup->m_btnRetryFail = retryFail.button;
    popup->m_textRetryFail = retryFail.label;
    return shell.root;
}
