// The pause popup's template: resume on top, restart / lobby / help as icon buttons, and the
// music and sound switches.
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "screens/round/UIPopupPause.h"
#include "shell/UIStyle.h"

using namespace platform;

namespace {

// The three round buttons need 456 of these 600 units: centres from -170 to 170 plus one width of
// 116.
constexpr Vec2 kBody{600, 700};

// A switch button: a fixed icon and the on/off picture beside it.
ui::Button* MakeSwitch(Node* body, const char* name, const char* icon, const char* stateName, float x,
                       ui::Image** state) {
    // Only x differs between the switches. At -130 and 130 with a width of 240 they stand 20 units
    // apart. The picture is handed back through state because the caller needs it as well as the
    // button.
    ui::Button* button = ui::MakeButton(body, name, {"ui/panel_inset", "", "", 32}, {240, 110}, {x, -200});
    ui::Image* image = ui::MakeImage(button->node(), "Icon", icon, {64, 64}, {-60, 0});
    // The pictures take no raycasts, so a press on them lands on the button beneath.
    image->SetRaycastTarget(false);
    *state = ui::MakeImage(button->node(), stateName, "ui/toggle_on", {64, 32}, {45, 0});
    (*state)->SetRaycastTarget(false);
    return button;
}

// A round pad with the icon on it.
ui::Button* MakeRoundButton(Node* body, const char* name, const char* icon, float x) {
    ui::Button* button = ui::MakeButton(body, name, {"ui/button_round"}, {116, 116}, {x, 10});
    ui::Image* image = ui::MakeImage(button->node(), "Icon", icon, {70, 70});
    // Keeps icons that are not square from being stretched to the 70 by 70 box.
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return button;
}

}  // namespace

Node* UIPopupPause::BuildTemplate(Node* parent) {
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBody);
    auto* popup = shell.root->AddBehaviour<UIPopupPause>();
    Node* body = shell.body;
    UIStyle::MakePad(body);
    popup->m_textTitle = UIStyle::MakeTitle(body, kBody.x);
    popup->m_btnClose = UIStyle::MakeIconButton(body, "m_btnClose", "ui/icon_close", {0, 0}, 80);
    // Replaces the provisional {0, 0} position: the button is anchored to the body's corner and
    // reaches 14 units beyond it.
    if (auto* rect = ui::RectTransform::Of(popup->m_btnClose->node()))
        rect->Place({1, 1}, {14, 14}, {80, 80});

    auto resume =
        UIStyle::MakeButton(body, "m_btnContinue", UIStyle::ButtonColor::Green, {420, 120}, {0, 170});
    popup->m_btnContinue = resume.button;
    popup->m_textContinue = resume.label;
    // Shifted right and narrowed to make room for the play icon: the label's box begins at 30 -
    // 150 = -120, about where the icon ends at -150 + 32 = -118.
    if (auto* rect = ui::RectTransform::Of(resume.label->node()))
        rect->Place(ui::kCenter, {30, 2}, {300, 90});
    ui::Image* play = ui::MakeImage(resume.button->node(), "Icon", "ui/icon_play", {64, 64}, {-150, 2});
    play->SetRaycastTarget(false);

    popup->m_btnRestart = MakeRoundButton(body, "m_btnRestart", "ui/icon_replay", -170);
    popup->m_btnLobby = MakeRoundButton(body, "m_btnLobby", "ui/icon_back", 0);
    popup->m_btnHelp = MakeRoundButton(body, "m_btnHelp", "ui/icon_help", 170);

    // Both pictures start as switched on; the refreshes in OnEnable replace them with the saved
    // state.
    popup->m_btnBGM = MakeSwitch(body, "m_btnBGM", "ui/icon_music", "m_imgBGM", -130, &popup->m_imgBGM);
    popup->m_btnSFX = MakeSwitch(body, "m_btnSFX", "ui/icon_sound", "m_imgSFX", 130, &popup->m_imgSFX);
    // Loaded once and held by the popup, so a refresh only chooses between sprites. Each switch
    // has its own pair of fields, although both pairs use the same pictures for now.
    popup->m_spriteEnableBGM = Sprite::Load("ui/toggle_on");
    popup->m_spriteDisableBGM = Sprite::Load("ui/toggle_off");
    popup->m_spriteEnableSFX = Sprite::Load("ui/toggle_on");
    popup->m_spriteDisableSFX = Sprite::Load("ui/toggle_off");
    return shell.root;
}
