/*
 * Asks for two separate agreements and leaves for the title once both are given. Build lays out
 * two headed text boxes with a toggle below each; OnEnable gives them a fresh state, fills the
 * texts and listens to the toggles. From there OnChangeToggle drives the flow and starts
 * CloseLater, which ends in Close.
 */
#include "shell/UITermsKR.h"

#include <string>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PrefStore.h"
#include "platform/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFactory.h"
#include "shell/SceneTitle.h"
#include "shell/SoundFacade.h"
#include "shell/TermParts.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"

using namespace platform;

namespace {

constexpr float kBoxHeight = 380;

// A missing text is logged and gives an empty string, so the panel still opens, with that box
// blank.
std::string LoadTermText(std::string_view path) {
    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error("The consent text " + std::string(path) + " is missing");
        return {};
    }
    return *text;
}

}  // namespace

UITermsKR* UITermsKR::Build(Node* parent) {
    Node* panel = ui::MakeStretch("UITermsKR", parent);
    auto* self = panel->AddBehaviour<UITermsKR>();
    Node* column = ui::MakeRect("Column", panel, {640, 1160});

    TermParts::MakeHeading(column, "UsedTitle", "Riff16", {0, -20});
    self->m_textUsed =
        TermParts::MakeScrollText(column, "UsedBox", "m_textUsed", {600, kBoxHeight}, {0, -90});
    self->m_toggleUsed = TermParts::MakeToggle(column, "m_toggleUsed", "Riff18", {0, -500});

    TermParts::MakeHeading(column, "PersonalTitle", "Riff17", {0, -590});
    self->m_textPersonal =
        TermParts::MakeScrollText(column, "PersonalBox", "m_textPersonal", {600, kBoxHeight}, {0, -660});
    self->m_togglePersonal = TermParts::MakeToggle(column, "m_togglePersonal", "Riff19", {0, -1070});
    return self;
}

void UITermsKR::OnEnable() {
    for (ui::Toggle* toggle : {m_toggleUsed, m_togglePersonal}) {
        // The reset happens before subscribing and without notification, so it neither plays the
        // click nor counts as a choice. SetInteractable then lifts the lock left by an earlier
        // agreement.
        toggle->SetIsOnWithoutNotify(false);
        toggle->SetInteractable(true);
        toggle->onValueChanged.Subscribe(this, [this](bool) { OnChangeToggle(); });
    }
    m_textPersonal->SetText(LoadTermText("Table/personal_KR"));
    m_textUsed->SetText(LoadTermText("Table/term_KR"));
    StopRoutine(m_coroutineResize);
    m_coroutineResize = StartRoutine(ResizeTexts());
}

void UITermsKR::OnDisable() {
    m_toggleUsed->onValueChanged.Unsubscribe(this);
    m_togglePersonal->onValueChanged.Unsubscribe(this);
}

Routine UITermsKR::ResizeTexts() {
    // Waits one frame before measuring. The width is set before preferredHeight is read, so the
    // height is asked for with the final width in place.
    co_await NextFrame();
    for (ui::Text* text : {m_textUsed, m_textPersonal}) {
        auto* rect = ui::RectTransform::Of(text->node());
        if (!rect) continue;
        rect->SetWidth(kTextWidth);
        rect->SetHeight(text->preferredHeight());
    }
}

void UITermsKR::OnChangeToggle() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    // Each change clicks, but only one that finds both toggles on goes further. Locking them keeps
    // the agreement from being taken back during the delay.
    if (!m_toggleUsed->isOn() || !m_togglePersonal->isOn()) return;
    m_toggleUsed->SetInteractable(false);
    m_togglePersonal->SetInteractable(false);
    StopRoutine(m_coroutineClose);
    m_coroutineClose = StartRoutine(CloseLater());
}

Routine UITermsKR::CloseLater() {
    co_await WaitSeconds(kCloseDelay);
    Close();
}

void UITermsKR::Close() {
    // The answer is written and saved before the title scene is requested.
    PrefStore::SetInt("TermKR", 1);
    PrefStore::Save();
    UIManager::Instance().SetScene<SceneTitle>(true);
}
