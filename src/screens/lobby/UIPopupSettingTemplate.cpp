// The settings screen's template: switch rows at the top, the language, share, review and cloud
// buttons below them, the cloud line and the version at the bottom.
#include <string>

#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "screens/lobby/LobbyLayout.h"
#include "screens/lobby/UIPopupSetting.h"
#include "shell/UIStyle.h"

using namespace platform;

namespace {

// Positions below count from the body's middle, so its edges lie at x -320 and 320 and at y -480
// and 480. A 560-wide row leaves 40 free on each side.
constexpr Vec2 kBodySize{640, 960};
constexpr float kBodyY = -40;  // below the gem counter
constexpr Vec2 kRowSize{560, 74};
constexpr float kSwitchScale = 1.5f;  // the switch pictures are shown at their own size, enlarged

// What the popup needs from a finished row. The pointers are borrowed from the node tree, so the
// struct can be dropped once they are copied into the popup's fields.
struct SwitchRow {
    ui::Button* button = nullptr;
    ui::Image* state = nullptr;
    ui::Text* label = nullptr;
};

// A row that is one big button: what it switches (icon, label) and the switch at the right.
SwitchRow MakeSwitchRow(Node* body, std::string_view name, std::string_view icon, float y) {
    SwitchRow row;
    row.button = ui::MakeButton(body, name, {"ui/panel_inset", {}, {}, 32}, kRowSize, {0, y});
    Node* pad = row.button->node();
    ui::Image* mark = ui::MakeImage(pad, "Icon", icon, {56, 56}, {24, 0}, ui::kLeft);
    // The whole row is the tap area. The pictures on it opt out of hit testing so that a tap on
    // them still reaches the button.
    mark->SetRaycastTarget(false);
    mark->SetPreserveAspect(true);
    row.label = UIStyle::MakeLabel(pad, "Label", 34, {300, 64}, {96, 0});
    // Offsets count from the left edge here: the icon covers 24 to 80, so a label starting at 96
    // keeps a gap of 16.
    ui::RectTransform::Of(row.label->node())->Place(ui::kLeft, {96, 0}, {300, 64});
    row.label->SetAlignment(TextAnchor::MiddleLeft);
    row.label->SetWrap(false);
    // With wrapping off, a long translation shrinks towards size 18 instead of running into the
    // switch.
    row.label->SetBestFit(true, 18);
    // The scale sits on this holder and not on the picture, so the 64 x 32 switch is laid out at
    // its own size and drawn at 96 x 48, which still fits the 74-high row.
    Node* holder = ui::MakeRect("Switch", pad, {96, 48}, {-70, 0}, ui::kRight);
    holder->SetLocalScale({kSwitchScale, kSwitchScale, 1});
    // Starts on the off picture whatever the saved setting is; the pointer goes back to the popup
    // so that the picture can be swapped.
    row.state = ui::MakeImage(holder, "State", "ui/toggle_off", {64, 32});
    row.state->SetRaycastTarget(false);
    return row;
}

// A coloured button with an optional icon at its left. With an empty icon name the label keeps the
// place UIStyle::MakeButton gave it, as on the language button.
UIStyle::LabeledButton MakeWideButton(Node* body, std::string_view name, UIStyle::ButtonColor color,
                                      Vec2 size, Vec2 position, std::string_view icon) {
    UIStyle::LabeledButton button = UIStyle::MakeButton(body, name, color, size, position);
    if (!icon.empty()) {
        ui::Image* mark = ui::MakeImage(button.button->node(), "Icon", icon, {50, 50}, {26, 0}, ui::kLeft);
        mark->SetRaycastTarget(false);
        mark->SetPreserveAspect(true);
        // Makes room for the icon. On a 272-wide button the label is 272 - 122 = 150 wide and
        // centred 28 right of the middle, so it covers 89 to 239 from the left edge, past the
        // icon's end at 76.
        ui::RectTransform::Of(button.label->node())->Place(ui::kCenter, {28, 0}, {size.x - 122, size.y - 16});
        // Tighter lines help a two-line label fit the height of 92 - 16 = 76.
        button.label->SetLineSpacing(0.9f);
    }
    return button;
}

}  // namespace

// Builds the node tree and stores its parts in the popup's fields, which the popup's other methods
// work through. Texts and switch states are not filled in here, and m_uiGem stays null.
Node* UIPopupSetting::BuildTemplate(Node* parent) {
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBodySize);
    auto* popup = shell.root->AddBehaviour<UIPopupSetting>();
    ui::RectTransform::Of(shell.body)->SetAnchoredPosition({0, kBodyY});
    // Hung on the root and not on the body, so the shift by kBodyY does not move the gem counter.
    popup->m_transRootUIGem = LobbyLayout::MakeGemAnchor(shell.root);
    UIStyle::MakePad(shell.body);
    popup->m_textTitle = UIStyle::MakeTitle(shell.body, kBodySize.x);
    popup->m_btnClose = LobbyLayout::MakeCloseButton(shell.body, kBodySize);

    popup->m_spriteEnableSFX = Sprite::Load("ui/toggle_on");
    popup->m_spriteDisableSFX = Sprite::Load("ui/toggle_off");
    // The switches share one pair of pictures. The advert and reduced motion switches have no
    // sprite fields of their own.
    popup->m_spriteEnableBGM = popup->m_spriteEnableSFX;
    popup->m_spriteDisableBGM = popup->m_spriteDisableSFX;
    popup->m_spriteEnablePush = popup->m_spriteEnableSFX;
    popup->m_spriteDisablePush = popup->m_spriteDisableSFX;

    // Rows are 78 apart and 74 high, which leaves gaps of 4. The top one ends at 364 + 37 = 401,
    // below the title, and the last one at 52 - 37 = 15, above the language button's top edge at
    // -2.
    const SwitchRow sfx = MakeSwitchRow(shell.body, "m_btnSFX", "ui/icon_sound", 364);
    const SwitchRow bgm = MakeSwitchRow(shell.body, "m_btnBGM", "ui/icon_music", 286);
    const SwitchRow push = MakeSwitchRow(shell.body, "m_btnPush", "ui/icon_alert", 208);
    const SwitchRow ads = MakeSwitchRow(shell.body, "m_btnAds", "ui/icon_ad", 130);
    const SwitchRow motion = MakeSwitchRow(shell.body, "m_btnReduceMotion", "ui/icon_motion", 52);
    popup->m_btnSFX = sfx.button;
    popup->m_imgSFXIcon = sfx.state;
    popup->m_textSFX = sfx.label;
    popup->m_btnBGM = bgm.button;
    popup->m_imgBGMIcon = bgm.state;
    popup->m_textBGM = bgm.label;
    popup->m_btnPush = push.button;
    popup->m_imgPushIcon = push.state;
    popup->m_textPush = push.label;
    popup->m_btnAds = ads.button;
    popup->m_imgAdsIcon = ads.state;
    popup->m_textAds = ads.label;
    popup->m_btnReduceMotion = motion.button;
    popup->m_imgReduceMotionIcon = motion.state;
    popup->m_textReduceMotion = motion.label;

    auto language =
        MakeWideButton(shell.body, "m_btnLanguage", UIStyle::ButtonColor::Blue, {560, 92}, {0, -48}, "");
    popup->m_btnLanguage = language.button;
    popup->m_textLanguage = language.label;
    // Two 272-wide buttons centred at -144 and 144 span -280 to -8 and 8 to 280, so each pair
    // lines up with the 560-wide rows and has a gap of 16.
    auto share = MakeWideButton(shell.body, "m_btnShare", UIStyle::ButtonColor::Blue, {272, 92}, {-144, -144},
                                "ui/icon_share");
    popup->m_btnShare = share.button;
    popup->m_textShare = share.label;
    auto review = MakeWideButton(shell.body, "m_btnReview", UIStyle::ButtonColor::Pink, {272, 92},
                                 {144, -144}, "ui/star_filled");
    popup->m_btnReview = review.button;
    popup->m_textReview = review.label;
    auto save = MakeWideButton(shell.body, "m_btnSave", UIStyle::ButtonColor::Green, {272, 92}, {-144, -248},
                               "ui/icon_cloud");
    popup->m_btnSave = save.button;
    popup->m_textSave = save.label;
    auto load = MakeWideButton(shell.body, "m_btnLoad", UIStyle::ButtonColor::Green, {272, 92}, {144, -248},
                               "ui/icon_cloud");
    popup->m_btnLoad = load.button;
    popup->m_textLoad = load.label;
    // The four icon buttons have the same size and builder, so one label's size stands for all of
    // them. It is read before any fitting can change it.
    popup->m_wideLabelFontSize = load.label->fontSize();

    popup->m_textLastSaveTime =
        UIStyle::MakeLabel(shell.body, "m_textLastSaveTime", 26, {560, 44}, {0, -318});
    popup->m_textLastSaveTime->SetWrap(false);
    popup->m_textLastSaveTime->SetBestFit(true, 16);
    popup->m_textLastSaveTime->SetColor(UIStyle::kCyan);

    popup->m_textVersion = UIStyle::MakeLabel(shell.body, "m_textVersion", 24, {560, 40}, {0, -430});
    popup->m_textVersion->SetWrap(false);
    popup->m_textVersion->SetColor(UIStyle::kDimText);
    return shell.root;
}
