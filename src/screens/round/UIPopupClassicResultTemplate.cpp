// The classic result's template: the turn reached in large type, the score and the best turn
// side by side, the "New best!" line with its sparks, the gems of the round and the ways on.
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "screens/lobby/UISparkBurst.h"
#include "screens/round/RoundUi.h"
#include "screens/round/UIPopupClassicResult.h"
#include "shell/UIStyle.h"

using namespace platform;

namespace {

constexpr Vec2 kBody{620, 820};
constexpr float kHeaderY = -78;  // below the top edge: the gems on the right
constexpr float kTurnY = 190;
constexpr float kNewBestY = 90;
// The titles sit at -20 + 30 = 10 and the values at -20 - 22 = -42, so moving this one number
// shifts both rows together.
constexpr float kFiguresY = -20;  // titles above, values below
constexpr float kGemY = -150;
constexpr float kButtonsY = -300;
// Used as -150 for the score column and +150 for the best-turn column. The boxes are 260 wide,
// which leaves 300 - 260 = 40 between them; a wider box or a smaller offset eats into that gap.
constexpr float kFigureX = 150;

// Makes a one-line label: wrapping is off and best fit gets half the nominal size, for example 48
// for the turn text of size 96 and 15 for a title of size 30.
ui::Text* Label(Node* body, const char* name, float size, Vec2 box, Vec2 at, Color color) {
    ui::Text* text = RoundUi::MakeLabel(body, name, size, box, at);
    text->SetColor(color);
    text->SetWrap(false);
    text->SetBestFit(true, size * 0.5f);
    return text;
}

}  // namespace

// Builds the node tree and stores each widget the popup fills or listens to in its field. The
// behaviour sits on the shell's root while the widgets hang under the body. AddButtonEvent uses
// both button fields without a null check, so they must be set here.
Node* UIPopupClassicResult::BuildTemplate(Node* parent) {
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBody);
    auto* popup = shell.root->AddBehaviour<UIPopupClassicResult>();
    Node* body = shell.body;
    UIStyle::MakePad(body);
    popup->m_textTitle = UIStyle::MakeTitle(body, kBody.x);
    // The {1, 1} anchor makes the offsets count from the top right corner: 30 inwards and -78 + 7
    // = -71 downwards. UIGem is attached under this node when the popup is first enabled.
    popup->m_transRootUIGem = ui::MakeRect("m_transRootUIGem", body, {236, 70}, {-30, kHeaderY + 7}, {1, 1});

    popup->m_textTurn = Label(body, "m_textTurn", 96, {540, 130}, {0, kTurnY}, UIStyle::kCyan);

    // Text and sparks are children of this node, so ShowNewBest reveals the line by activating one
    // parent.
    Node* newBest = ui::MakeRect("m_objNewBest", body, {520, 70}, {0, kNewBestY});
    popup->m_objNewBest = newBest;
    popup->m_textNewBest = Label(newBest, "m_textNewBest", 48, {500, 64}, {0, 0}, UIStyle::kYellow);
    popup->m_newBestBurst = UISparkBurst::Build(newBest, "m_newBestBurst", 220, false);

    popup->m_textScoreTitle =
        Label(body, "m_textScoreTitle", 30, {260, 44}, {-kFigureX, kFiguresY + 30}, UIStyle::kDimText);
    popup->m_textScore =
        Label(body, "m_textScore", 48, {260, 64}, {-kFigureX, kFiguresY - 22}, UIStyle::kText);
    popup->m_textBestTitle =
        Label(body, "m_textBestTitle", 30, {260, 44}, {kFigureX, kFiguresY + 30}, UIStyle::kDimText);
    popup->m_textBest = Label(body, "m_textBest", 48, {260, 64}, {kFigureX, kFiguresY - 22}, UIStyle::kText);

    // Icon and amount share this parent, which OnEnable hides as a whole when the round earned no
    // gems.
    Node* gem = ui::MakeRect("m_objGem", body, {300, 80}, {0, kGemY});
    popup->m_objGem = gem;
    ui::Image* gemIcon = ui::MakeImage(gem, "GemIcon", "ui/icon_gem", {64, 64}, {-50, 0});
    // The icon is decoration, so it is kept out of touch hit tests.
    gemIcon->SetRaycastTarget(false);
    popup->m_textGem = Label(gem, "m_textGem", 48, {160, 64}, {40, 0}, UIStyle::kYellow);

    // The label is kept along with the button because RefreshTexts sets its wording again when the
    // language changes.
    auto lobby =
        UIStyle::MakeButton(body, "m_btnLobby", UIStyle::ButtonColor::Blue, {230, 104}, {-140, kButtonsY});
    popup->m_btnLobby = lobby.button;
    popup->m_textLobby = lobby.label;
    auto retry =
        UIStyle::MakeButton(body, "m_btnRetry", UIStyle::ButtonColor::Green, {260, 104}, {140, kButtonsY});
    popup->m_btnRetry = retry.button;
    popup->m_textRetry = retry.label;
    return shell.root;
}
