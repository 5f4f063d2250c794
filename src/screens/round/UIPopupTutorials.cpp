/*
 * Builds and drives the tutorial popups for an item and for the splash, and the overlay that
 * follows them. Both popups share one frame from MakeTutorial and differ in picture, texts and
 * where their data comes from. Confirming either, by button or back key, closes it and opens the
 * focus overlay through OpenFocus, which puts the overlay into item or splash mode. The overlay
 * lines its covers and hands up with the bottom bar's buttons, so its positions depend on that
 * bar's layout.
 */
#include "screens/round/UIPopupTutorials.h"

#include <string>

#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerSetting.h"
#include "screens/round/RoundUi.h"
#include "screens/round/UIIngameBottom.h"
#include "screens/round/UIIngameOverlays.h"
#include "shell/SpriteManager.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"
#include "tables/IngameData.h"

using namespace platform;

namespace {

constexpr Vec2 kBodySize{600, 700};
constexpr float kItemRowY = 94;  // centre of the bottom bar's buttons above the screen's bottom

// The pieces both tutorials have in common, handed back so that each BuildTemplate can store the
// pointers in its own behaviour.
struct TutorialParts {
    UIStyle::PopupShell shell;
    ui::Text* title = nullptr;
    ui::Text* explain = nullptr;
    ui::Text* free = nullptr;
    UIStyle::LabeledButton ok;
};

// Creates the common frame without a behaviour; the caller adds its own to the shell's root. The
// area around y 150 stays empty for the caller's picture.
TutorialParts MakeTutorial(Node* parent, std::string_view name) {
    TutorialParts parts;
    parts.shell = UIStyle::MakePopup(parent, name, kBodySize);
    UIStyle::MakePad(parts.shell.body);
    parts.title = UIStyle::MakeTitle(parts.shell.body, kBodySize.x);
    parts.explain =
        RoundUi::MakeLabel(parts.shell.body, "m_textItemExplain", UIStyle::kBodySize, {520, 190}, {0, -60});
    parts.explain->SetBestFit(true, 18);
    parts.explain->SetLineSpacing(1.1f);
    parts.free = RoundUi::MakeLabel(parts.shell.body, "m_textFree", 30, {520, 80}, {0, -190});
    parts.free->SetBestFit(true, 16);
    parts.free->SetColor(UIStyle::kYellow);
    parts.ok =
        UIStyle::MakeButton(parts.shell.body, "m_btnOK", UIStyle::ButtonColor::Green, {280, 96}, {0, -285});
    return parts;
}

// A hand pointing down at the button whose top edge is `halfHeight` above the row's centre.
Node* MakeHand(Node* root, const std::string& name, float x, float halfHeight) {
    constexpr Vec2 kHand{96, 120};
    ui::Image* hand = ui::MakeImage(root, name, "guide/tutorial_hand", kHand);
    hand->SetRaycastTarget(false);
    // Anchored to the screen's bottom like the bar, so the distance holds on any screen height.
    // For a half height of 62 the centre lies at 94 + 62 + 60 = 216, and the fingertip, 60 lower,
    // at 156, the button's top edge.
    if (auto* rect = ui::RectTransform::Of(hand->node()))
        rect->Set(ui::kBottom, ui::kBottom, ui::kCenter, {x, kItemRowY + halfHeight + kHand.y * 0.5f}, kHand);
    hand->node()->SetLocalRotationZ(180);  // the picture's fingertip is at its top
    return hand->node();
}

// The mode is chosen after opening, because the overlay's OnEnable only clears the covers. If no
// popup is returned, the tutorial ends here.
void OpenFocus(ITEM_TYPE type, bool isSplash) {
    auto* focus = UIManager::Instance().OpenPopup<UIPopupTutorialFocusItem>(0, false, true);
    if (!focus) return;
    if (isSplash)
        focus->SetSplash();
    else
        focus->SetData(type);
}

}  // namespace

// --- item tutorial --------------------------------------------------------------------------------

Node* UIPopupTutorialItem::BuildTemplate(Node* parent) {
    TutorialParts parts = MakeTutorial(parent, ClassName());
    auto* popup = parts.shell.root->AddBehaviour<UIPopupTutorialItem>();
    popup->m_textTitle = parts.title;
    popup->m_textItemExplain = parts.explain;
    popup->m_textFree = parts.free;
    popup->m_btnOK = parts.ok.button;
    popup->m_textOK = parts.ok.label;
    Node* body = parts.shell.body;
    ui::Image* glow = ui::MakeImage(body, "Glow", "effects/add_ball_burst", {220, 220}, {0, 150});
    glow->SetColor({1, 0.4f, 0.9f, 0.45f});
    glow->SetRaycastTarget(false);
    popup->m_imgItemIcon = ui::MakeImage(body, "m_imgItemIcon", "", {80, 80}, {0, 150});
    popup->m_imgItemIcon->SetRaycastTarget(false);

    // The badge under the picture: one of the two labels is shown.
    Node* badge = ui::MakeRect("FreeBadge", body, {200, 44}, {0, 62});
    ui::Image* badgePad = ui::MakeSliced(badge, "Pad", "ui/panel_inset", 20, {200, 44});
    badgePad->SetRaycastTarget(false);
    // Both badges occupy the same place; SetData makes exactly one of them active.
    Node* once = ui::MakeRect("UIFreeItem", badge, {200, 44});
    popup->m_freeBadge = once->AddBehaviour<UIFreeItem>();
    popup->m_freeBadge->m_textFree = RoundUi::MakeLabel(once, "m_textFree", 28, {180, 40});
    popup->m_freeBadge->m_textFree->SetWrap(false);
    popup->m_freeBadge->m_textFree->SetBestFit(true, 14);
    popup->m_freeBadge->m_textFree->SetColor(UIStyle::kYellow);
    Node* infinite = ui::MakeRect("UIInfiniteFreeItem", badge, {200, 44});
    popup->m_infiniteBadge = infinite->AddBehaviour<UIInfiniteFreeItem>();
    popup->m_infiniteBadge->m_textFree = RoundUi::MakeLabel(infinite, "m_textFree", 28, {140, 40}, {0, -10});
    popup->m_infiniteBadge->m_textFree->SetWrap(false);
    // A long "Free" ("Бесплатно") shrinks into its box rather than running under the mark.
    popup->m_infiniteBadge->m_textFree->SetBestFit(true, 14);
    popup->m_infiniteBadge->m_textFree->SetColor(UIStyle::kYellow);
    ui::Text* mark = RoundUi::MakeLabel(infinite, "m_rectInifiniteIcon", 34, {36, 40}, {0, -10});
    mark->SetText("\u221E");
    mark->SetColor(UIStyle::kYellow);
    // The badge gets the mark's rectangle, not its text, so it can handle the mark apart from the
    // label.
    popup->m_infiniteBadge->m_rectInifiniteIcon = ui::RectTransform::Of(mark->node());
    return parts.shell.root;
}

// Looks up the item and picks its badge. The infinite badge needs a lent item of this very type in
// the INFINITE_FREE state; with nothing lent, or another type lent, the ordinary badge shows.
void UIPopupTutorialItem::SetData(ITEM_TYPE type) {
    m_itemData = Data::Item().GetItemData(type);
    RoundUi::SetNativeSprite(m_imgItemIcon, SpriteManager::GetItem(type));
    const auto& free = Data::Ingame().freeItemInfo;
    const bool infinite = free && free->type == type && free->state == FREE_ITEM_STATE::INFINITE_FREE;
    RoundUi::SetActive(m_freeBadge, !infinite);
    RoundUi::SetActive(m_infiniteBadge, infinite);
    RefreshTexts();
}

void UIPopupTutorialItem::RefreshTexts() {
    // Without item data the title and explanation keep their former text; the other two labels use
    // fixed keys and are set regardless.
    if (m_itemData) {
        UIStyle::SetKeyText(m_textTitle, m_itemData->name);
        UIStyle::SetKeyText(m_textItemExplain, m_itemData->explain);
    }
    UIStyle::SetKeyText(m_textFree, "Normal132");
    UIStyle::SetKeyText(m_textOK, "Normal09");
}

// With no lent item SetData is not called here, so picture and texts wait for the opener's own
// call.
void UIPopupTutorialItem::OnEnable() {
    PopupBaseAnimation::OnEnable();
    RoundUi::Play(SOUND_EFFECT_TYPE::popup_open);
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { RefreshTexts(); });
    // The round opens this popup for the item it lends; an opener that names the item with
    // SetData afterwards overrides it.
    if (const auto& free = Data::Ingame().freeItemInfo) SetData(free->type);
}

void UIPopupTutorialItem::OnDisable() {
    PopupBaseAnimation::OnDisable();
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
}

void UIPopupTutorialItem::AddButtonEvent() {
    m_btnOK->onClick.Subscribe(this, [this] { OnClickOK(); });
}

void UIPopupTutorialItem::RemoveButtonEvent() {
    m_btnOK->onClick.Unsubscribe(this);
}

// Back counts as OK, so the player reaches the focus overlay either way.
void UIPopupTutorialItem::OnAndroidBackKey() {
    OnClickOK();
}

void UIPopupTutorialItem::OnClickOK() {
    RoundUi::Play(SOUND_EFFECT_TYPE::button);
    Close();
    // Without item data the focus falls back to REDUCE_HP.
    OpenFocus(m_itemData ? m_itemData->type : ITEM_TYPE::REDUCE_HP, false);
}

// --- splash tutorial ------------------------------------------------------------------------------

Node* UIPopupTutorialSplash::BuildTemplate(Node* parent) {
    // The picture is fixed, so this popup has no SetData and is complete after RefreshTexts.
    TutorialParts parts = MakeTutorial(parent, ClassName());
    auto* popup = parts.shell.root->AddBehaviour<UIPopupTutorialSplash>();
    popup->m_textTitle = parts.title;
    popup->m_textItemExplain = parts.explain;
    popup->m_textFree = parts.free;
    popup->m_btnOK = parts.ok.button;
    popup->m_textOK = parts.ok.label;
    ui::Image* glow = ui::MakeImage(parts.shell.body, "Glow", "buff/tornado_pulse", {200, 200}, {0, 150});
    glow->SetColor({0.4f, 0.95f, 1, 0.8f});
    glow->SetRaycastTarget(false);
    ui::Image* orb = ui::MakeImage(parts.shell.body, "Icon", "buff/skill_ball", {130, 130}, {0, 150});
    orb->SetRaycastTarget(false);
    return parts.shell.root;
}

void UIPopupTutorialSplash::RefreshTexts() {
    UIStyle::SetKeyText(m_textTitle, "Normal156");
    UIStyle::SetKeyText(m_textItemExplain, "Normal130");
    UIStyle::SetKeyText(m_textFree, "Normal131");
    UIStyle::SetKeyText(m_textOK, "Normal09");
}

void UIPopupTutorialSplash::OnEnable() {
    PopupBaseAnimation::OnEnable();
    RoundUi::Play(SOUND_EFFECT_TYPE::popup_open);
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { RefreshTexts(); });
    // Nothing else fills the texts, so they are set at each opening and not only when the language
    // changes.
    RefreshTexts();
}

void UIPopupTutorialSplash::OnDisable() {
    PopupBaseAnimation::OnDisable();
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
}

void UIPopupTutorialSplash::AddButtonEvent() {
    m_btnOK->onClick.Subscribe(this, [this] { OnClickOK(); });
}

void UIPopupTutorialSplash::RemoveButtonEvent() {
    m_btnOK->onClick.Unsubscribe(this);
}

void UIPopupTutorialSplash::OnAndroidBackKey() {
    OnClickOK();
}

void UIPopupTutorialSplash::OnClickOK() {
    RoundUi::Play(SOUND_EFFECT_TYPE::button);
    Close();
    // The item type has no effect here: with the splash flag set, OpenFocus never reads it.
    OpenFocus(ITEM_TYPE::REDUCE_HP, true);
}

// --- focus overlay --------------------------------------------------------------------------------

Node* UIPopupTutorialFocusItem::BuildTemplate(Node* parent) {
    Node* root = ui::MakeStretch(ClassName(), parent);
    auto* popup = root->AddBehaviour<UIPopupTutorialFocusItem>();
    // One cover and one hand for each bottom bar slot. SetData compares these indices with the
    // numeric value of ITEM_TYPE, so both must keep the same order.
    for (int i = 0; i < 4; ++i) {
        // The x comes from the bar itself, so covers and hands follow if its buttons are moved.
        const float x = UIIngameBottom::GetItemBtnPosi(i).x;
        // A cover takes the touches meant for the item under it.
        ui::Image* cover = ui::MakeSliced(root, "m_arrayBtnItems_" + std::to_string(i), "ui/panel_inset", 32,
                                          {124, 124}, {x, kItemRowY - 62}, ui::kBottom);
        // Unlike the other images here, the cover keeps its raycast on, which is what blocks the
        // item. It starts at 94 - 62 = 32 and is 124 high, so it ends at 156, centred on the row.
        cover->SetColor({0.02f, 0.02f, 0.06f, 0.82f});
        popup->m_arrayBtnItems[static_cast<size_t>(i)] = cover->node();
        popup->m_objHands[static_cast<size_t>(i)] = MakeHand(root, "m_objHands_" + std::to_string(i), x, 62);
    }
    // The splash hand stands in the middle and points at something slightly taller: with 66 its
    // fingertip is at 160.
    popup->m_objSplashHand = MakeHand(root, "m_objSplashHand", 0, 66);
    popup->m_btnClose = UIStyle::MakeIconButton(root, "m_btnClose", "ui/icon_close", {-60, -300}, 72);
    if (auto* rect = ui::RectTransform::Of(popup->m_btnClose->node()))
        rect->Place({1, 1}, {-24, -186}, {72, 72});  // beside the score, off the field
    return root;
}

// Covers start off, so no item is blocked until SetData asks for it. The hands are not touched
// here; SetData or SetSplash must follow to show the right one.
void UIPopupTutorialFocusItem::OnEnable() {
    for (Node* cover : m_arrayBtnItems) RoundUi::SetActive(cover, false);
    m_btnClose->onClick.Subscribe(this, [this] {
        RoundUi::Play(SOUND_EFFECT_TYPE::button);
        UIManager::Instance().ClosePopup(this);
    });
}

void UIPopupTutorialFocusItem::OnDisable() {
    m_btnClose->onClick.Unsubscribe(this);
}

// Leaves one item reachable: type value 2 puts covers on slots 0, 1 and 3 and shows the hand over
// slot 2. The splash hand is switched off in case the overlay was last used in that mode.
void UIPopupTutorialFocusItem::SetData(ITEM_TYPE type) {
    const int focused = static_cast<int>(type);
    for (int i = 0; i < 4; ++i) {
        RoundUi::SetActive(m_arrayBtnItems[static_cast<size_t>(i)], i != focused);
        RoundUi::SetActive(m_objHands[static_cast<size_t>(i)], i == focused);
    }
    RoundUi::SetActive(m_objSplashHand, false);
}

// The counterpart of SetData: no covers, so the overlay blocks none of the items, and only the
// middle hand remains. Item hands are cleared too, since the template creates them without hiding
// them.
void UIPopupTutorialFocusItem::SetSplash() {
    for (int i = 0; i < 4; ++i) {
        RoundUi::SetActive(m_arrayBtnItems[static_cast<size_t>(i)], false);
        RoundUi::SetActive(m_objHands[static_cast<size_t>(i)], false);
    }
    RoundUi::SetActive(m_objSplashHand, true);
}
