/*
 * Announces one ball skin and passes control back to the caller when the popup has finished
 * closing. The caller opens it and then calls SetData, which stores the ball's record and the
 * close action, sets the picture and fills the labels. OK and the back key both go through
 * OnClickOK to Close, and OnCompleteCloseAniamtion at last runs the stored action.
 */
#include "screens/lobby/UIPopupOpenBall.h"

#include <string>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerSetting.h"
#include "screens/lobby/LobbyLayout.h"
#include "shell/SoundFacade.h"
#include "shell/SpriteManager.h"
#include "shell/TranslateManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {
constexpr Vec2 kBodySize{600, 720};
constexpr float kBallScale = 2;  // the skin pictures are small: shown at twice their own size
}  // namespace

Node* UIPopupOpenBall::BuildTemplate(Node* parent) {
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBodySize);
    auto* popup = shell.root->AddBehaviour<UIPopupOpenBall>();
    UIStyle::MakePad(shell.body);
    popup->m_textTitle = UIStyle::MakeTitle(shell.body, kBodySize.x);
    ui::Image* halo = ui::MakeImage(shell.body, "Halo", "effects/particle_dot", {260, 260}, {0, 140});
    halo->SetColor(UIStyle::kCyan);
    // Halo and picture are decoration and must not catch touches.
    halo->SetRaycastTarget(false);
    popup->m_imgIcon = ui::MakeImage(shell.body, "m_imgIcon", "", {96, 96}, {0, 140});
    popup->m_imgIcon->SetRaycastTarget(false);
    popup->m_textAddBall = UIStyle::MakeLabel(shell.body, "m_textAddBall", 40, {520, 60}, {0, 10});
    popup->m_textAddBall->SetWrap(false);
    popup->m_textAddBall->SetColor(UIStyle::kYellow);
    popup->m_textExplain = UIStyle::MakeLabel(shell.body, "m_textExplain", 30, {520, 140}, {0, -100});
    popup->m_textExplain->SetBestFit(true, 18);
    popup->m_textExplain->SetLineSpacing(1.1f);
    auto ok = UIStyle::MakeButton(shell.body, "m_btnOK", UIStyle::ButtonColor::Green, {280, 96}, {0, -265});
    popup->m_btnOK = ok.button;
    popup->m_textOK = ok.label;
    return shell.root;
}

void UIPopupOpenBall::OnEnable() {
    PopupBaseAnimation::OnEnable();
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::rewardPopup);
    // A language change while the popup is open rewrites the labels from the stored m_ballData,
    // without a new SetData.
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
}

void UIPopupOpenBall::OnDisable() {
    // Unsubscribed with the same key as in OnEnable; otherwise the event would keep calling into a
    // closed popup.
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    PopupBaseAnimation::OnDisable();
}

void UIPopupOpenBall::SetData(int ballIndex, std::function<void()> actionClose) {
    // The record is borrowed from the ball table, not copied, and may be null, which SetText
    // allows for.
    m_ballData = Data::Ball().GetBallData(ballIndex);
    m_actionClose = std::move(actionClose);
    LobbyLayout::SetPicture(m_imgIcon, SpriteManager::GetBallIcon(ballIndex), kBallScale);
    SetText();
}

void UIPopupOpenBall::SetText() {
    UIStyle::SetKeyText(m_textTitle, "Normal153");
    // An unknown ball shows +0. With a count of 2 the format below gives the translated word
    // followed by +2.
    const int addBall = m_ballData ? m_ballData->addBallCount : 0;
    UIStyle::SetPlainText(m_textAddBall,
                          Log::Format("{0} +{1}", {TranslateManager::Instance().GetTranslateText("Normal75"),
                                                   std::to_string(addBall)}));
    UIStyle::SetKeyText(m_textExplain, "Normal154");
    UIStyle::SetKeyText(m_textOK, "Normal09");
}

void UIPopupOpenBall::AddButtonEvent() {
    m_btnOK->onClick.Subscribe(this, [this] { OnClickOK(); });
}

void UIPopupOpenBall::RemoveButtonEvent() {
    m_btnOK->onClick.Unsubscribe(this);
}

void UIPopupOpenBall::OnClickOK() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    Close();
}

void UIPopupOpenBall::OnAndroidBackKey() {
    OnClickOK();
}

void UIPopupOpenBall::OnCompleteCloseAniamtion() {
    PopupBaseAnimation::OnCompleteCloseAniamtion();
    // Moved into a local before the call, because the action may open this popup again and SetData
    // would then replace m_actionClose while it was still running.
    std::function<void()> action = std::move(m_actionClose);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; this also
    // keeps a later close from repeating the action.
    m_actionClose = {};
    if (action) action();
}
