/*
 * Asks for consent to the terms before letting the player go on to the title scene. The panel has
 * two views: the welcome with the terms, and a question shown when OK is pressed with the toggle
 * off. Both ways forward, OK with the toggle on and No to the question, end in Agree, which stores
 * the consent and changes the scene. Yes to the question leads back to the terms.
 */
#include "shell/UITermEU.h"

#include "platform/Node.h"
#include "platform/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFactory.h"
#include "services/StoreLinks.h"
#include "shell/SceneTitle.h"
#include "shell/SoundFacade.h"
#include "shell/TermParts.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"

using namespace platform;

// The three groups fill the same column and are switched as a whole by ShowTerms, so a new widget
// belongs under the group it should appear with. The fields set here are used without null checks
// in the handlers and must be filled before the panel is enabled.
UITermEU* UITermEU::Build(Node* parent) {
    Node* panel = ui::MakeStretch("UITermEU", parent);
    auto* self = panel->AddBehaviour<UITermEU>();
    Node* column = ui::MakeRect("Column", panel, {640, 900});

    self->m_objWelcome = ui::MakeStretch("m_objWelcome", column);
    TermParts::MakeHeading(self->m_objWelcome, "Title", "Riff16", {0, -40});

    self->m_objTerms = ui::MakeStretch("m_objTerms", column);
    auto policy =
        UIStyle::MakeButton(self->m_objTerms, "m_btnPolicy", UIStyle::ButtonColor::Blue, {400, 88}, {0, 170});
    UIStyle::SetKeyText(policy.label, "Riff17");
    self->m_btnPolicy = policy.button;
    self->m_toggleAccept = TermParts::MakeToggle(self->m_objTerms, "m_toggleAccept", "Riff18", {0, -560});
    auto ok =
        UIStyle::MakeButton(self->m_objTerms, "m_btnOK", UIStyle::ButtonColor::Green, {280, 96}, {0, -230});
    UIStyle::SetKeyText(ok.label, "Normal09");
    self->m_btnOK = ok.button;

    self->m_objWithdraw = ui::MakeStretch("m_objWithdraw", column);
    TermParts::MakeHeading(self->m_objWithdraw, "Title", "Normal99", {0, -300});
    auto yes = UIStyle::MakeButton(self->m_objWithdraw, "m_btnWithdrawYes", UIStyle::ButtonColor::Green,
                                   {240, 96}, {-135, -60});
    UIStyle::SetKeyText(yes.label, "Normal11");
    auto no = UIStyle::MakeButton(self->m_objWithdraw, "m_btnWithdrawNo", UIStyle::ButtonColor::Pink,
                                  {240, 96}, {135, -60});
    UIStyle::SetKeyText(no.label, "Normal12");
    self->m_btnWithdrawYes = yes.button;
    self->m_btnWithdrawNo = no.button;
    return self;
}

void UITermEU::OnEnable() {
    // Each showing starts unticked, so an earlier tick does not count as consent; the change is
    // made without notifying the toggle's listeners.
    m_toggleAccept->SetIsOnWithoutNotify(false);
    ShowTerms(true);
    m_btnOK->onClick.Subscribe(this, [this] { OnClickOK(); });
    m_btnPolicy->onClick.Subscribe(this, [this] { OnClickPolicy(); });
    m_btnWithdrawYes->onClick.Subscribe(this, [this] { OnClickWithdrawYes(); });
    m_btnWithdrawNo->onClick.Subscribe(this, [this] { OnClickWithdrawNo(); });
}

// Mirrors the subscriptions of OnEnable, so enabling the panel again does not leave a button with
// two handlers. A button added there must join this list.
void UITermEU::OnDisable() {
    for (ui::Button* button : {m_btnOK, m_btnPolicy, m_btnWithdrawYes, m_btnWithdrawNo})
        button->onClick.Unsubscribe(this);
}

// The welcome and the terms appear together, and the question replaces both, so exactly one view
// is active.
void UITermEU::ShowTerms(bool isShow) {
    m_objWelcome->SetActive(isShow);
    m_objTerms->SetActive(isShow);
    m_objWithdraw->SetActive(!isShow);
}

// The flag is saved before the scene change is requested, so the consent is already stored when
// this panel goes away with its scene.
void UITermEU::Agree() {
    PrefStore::SetInt("TermEU", 1);
    PrefStore::Save();
    UIManager::Instance().SetScene<SceneTitle>(true);
}

void UITermEU::OnClickOK() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    // Without the tick nothing is stored yet; the question comes up and decides between going back
    // and agreeing.
    if (m_toggleAccept->isOn())
        Agree();
    else
        ShowTerms(false);
}

// Leaves the view and the toggle as they are, so the player can carry on after reading the policy.
void UITermEU::OnClickPolicy() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    services::StoreLinks::OpenPrivacyPolicy();
}

void UITermEU::OnClickWithdrawYes() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    // The toggle is still off here, since the question is reached only that way, so the player has
    // to tick it for OK to agree.
    ShowTerms(true);
}

void UITermEU::OnClickWithdrawNo() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    // Counts as consent although the toggle is off, and stores the same flag as the ticked OK.
    Agree();
}
