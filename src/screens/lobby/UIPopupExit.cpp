/*
 * Asks whether to leave the game and acts on the answer. BuildTemplate creates a title with a
 * heart on either side, an explanation and two buttons; SetText fills the texts and then starts
 * PlaceHearts, which measures the title a frame later and moves the hearts beside it. Yes asks the
 * platform to quit, while No and the back key just close the popup.
 */
#include "screens/lobby/UIPopupExit.h"

#include <algorithm>

#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerSetting.h"
#include "screens/lobby/LobbyLayout.h"
#include "shell/SoundFacade.h"
#include "shell/UIGem.h"
#include "shell/UIStyle.h"

using namespace platform;

namespace {
constexpr Vec2 kBodySize{600, 500};
constexpr float kHeartSize = 48;
constexpr float kHeartGap = 5;
}  // namespace

// Distance from the title's centre to a heart's centre: half the text, half the heart, and the
// gap. The text width is capped by its box, as text cannot be drawn wider than that. A preferred
// width of 300 in a box of 400 with a heart of 48 gives 150 + 24 + 5 = 179.
float UIPopupExit::HeartOffset(float titlePreferredWidth, float titleBoxWidth, float heartWidth) {
    return std::min(titlePreferredWidth, titleBoxWidth) * 0.5f + heartWidth * 0.5f + kHeartGap;
}

Node* UIPopupExit::BuildTemplate(Node* parent) {
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBodySize);
    auto* popup = shell.root->AddBehaviour<UIPopupExit>();
    popup->m_transRootUIGem = LobbyLayout::MakeGemAnchor(shell.root);
    UIStyle::MakePad(shell.body);
    popup->m_textTitle = UIStyle::MakeTitle(shell.body, kBodySize.x);
    Node* ribbon = popup->m_textTitle->node()->parent();
    popup->m_imgHeartLeft = ui::MakeImage(ribbon, "HeartLeft", "ui/star_filled", {kHeartSize, kHeartSize});
    popup->m_imgHeartRight = ui::MakeImage(ribbon, "HeartRight", "ui/star_filled", {kHeartSize, kHeartSize});
    // The hearts are made without a position; PlaceHearts moves them once the title can be
    // measured.
    for (ui::Image* heart : {popup->m_imgHeartLeft, popup->m_imgHeartRight}) {
        heart->SetRaycastTarget(false);
        heart->SetColor(UIStyle::kMagenta);
    }
    popup->m_textExplain = UIStyle::MakeLabel(shell.body, "Explain", UIStyle::kBodySize, {500, 200}, {0, 30});
    popup->m_textExplain->SetBestFit(true, 20);

    auto yes =
        UIStyle::MakeButton(shell.body, "m_btnYes", UIStyle::ButtonColor::Pink, {240, 96}, {-135, -165});
    auto no = UIStyle::MakeButton(shell.body, "m_btnNo", UIStyle::ButtonColor::Green, {240, 96}, {135, -165});
    popup->m_btnYes = yes.button;
    popup->m_textYes = yes.label;
    popup->m_btnNo = no.button;
    popup->m_textNo = no.label;
    return shell.root;
}

void UIPopupExit::OnEnable() {
    PopupBaseAnimation::OnEnable();
    // Attached on the first opening and kept for later ones.
    if (!m_uiGem) m_uiGem = UIGem::Attach(m_transRootUIGem, true);
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
    SetText();
}

void UIPopupExit::OnDisable() {
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    PopupBaseAnimation::OnDisable();
}

void UIPopupExit::SetText() {
    UIStyle::SetKeyText(m_textTitle, "Normal87");
    UIStyle::SetKeyText(m_textExplain, "Normal88");
    UIStyle::SetKeyText(m_textYes, "Normal11");
    UIStyle::SetKeyText(m_textNo, "Normal12");
    // A translation changes the title's width, so the hearts are placed anew each time; a
    // placement still waiting is dropped first.
    StopRoutine(m_coroutineHeart);
    m_coroutineHeart = StartRoutine(PlaceHearts());
}

Routine UIPopupExit::PlaceHearts() {
    // Waits a frame after the title was set before measuring it.
    co_await NextFrame();
    auto* titleRect = ui::RectTransform::Of(m_textTitle->node());
    auto* heartRect = ui::RectTransform::Of(m_imgHeartRight->node());
    if (!titleRect || !heartRect) co_return;
    // The width drawn: a title shrunk to fit its ribbon keeps the hearts close beside it.
    const float x =
        HeartOffset(LobbyLayout::ShownWidth(*m_textTitle), titleRect->size().x, heartRect->size().x);
    heartRect->SetAnchoredPosition({x, 0});
    // Mirrors the right heart. One measurement serves both, because they are built with the same
    // size.
    if (auto* left = ui::RectTransform::Of(m_imgHeartLeft->node())) left->SetAnchoredPosition({-x, 0});
}

void UIPopupExit::AddButtonEvent() {
    m_btnYes->onClick.Subscribe(this, [this] { OnClickYes(); });
    m_btnNo->onClick.Subscribe(this, [this] { OnClickNo(); });
}

void UIPopupExit::RemoveButtonEvent() {
    m_btnYes->onClick.Unsubscribe(this);
    m_btnNo->onClick.Unsubscribe(this);
}

void UIPopupExit::OnClickYes() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    // This is a request to the platform; the popup does not close itself here.
    Input::RequestQuit();
}

void UIPopupExit::OnClickNo() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    Close();
}

// The back key counts as No, so pressing it here cannot quit the game.
void UIPopupExit::OnAndroidBackKey() {
    OnClickNo();
}
