/*
 * Shows a static explanation of the piggy bank: a title, a picture and one text block made of two
 * translated paragraphs. Text is filled at each opening and again when the language changes,
 * through a subscription held between OnEnable and OnDisable. The close button and the back key
 * share one way out.
 */
#include "screens/lobby/UIPopupCoinBankInfo.h"

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerSetting.h"
#include "screens/lobby/LobbyLayout.h"
#include "shell/SoundFacade.h"
#include "shell/TranslateManager.h"
#include "shell/UIGem.h"
#include "shell/UIStyle.h"

using namespace platform;

namespace {
constexpr Vec2 kBodySize{620, 760};
}

Node* UIPopupCoinBankInfo::BuildTemplate(Node* parent) {
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBodySize);
    auto* popup = shell.root->AddBehaviour<UIPopupCoinBankInfo>();
    popup->m_transUIGem = LobbyLayout::MakeGemAnchor(shell.root);
    UIStyle::MakePad(shell.body);
    popup->m_textTitle = UIStyle::MakeTitle(shell.body, kBodySize.x);
    popup->m_btnClose = LobbyLayout::MakeCloseButton(shell.body, kBodySize);
    ui::Image* pig = ui::MakeImage(shell.body, "Pig", "ui/piggy_bank", {150, 150}, {0, 200});
    // The picture is decoration, so it lets touches pass through.
    pig->SetRaycastTarget(false);
    popup->m_textExplain = UIStyle::MakeLabel(shell.body, "m_textExplain", 30, {540, 420}, {0, -110});
    // Two paragraphs share this box, so the font may shrink when a translation runs long.
    popup->m_textExplain->SetBestFit(true, 18);
    popup->m_textExplain->SetLineSpacing(1.1f);
    return shell.root;
}

void UIPopupCoinBankInfo::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
    SetText();
    // Attached once and reused at later openings; false leaves out the shop button.
    if (!m_uiGem) m_uiGem = UIGem::Attach(m_transUIGem, false);
}

void UIPopupCoinBankInfo::OnDisable() {
    // The subscription captures this popup, so it must not outlast the time the popup is enabled.
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    PopupBaseAnimation::OnDisable();
}

void UIPopupCoinBankInfo::SetText() {
    TranslateManager& translate = TranslateManager::Instance();
    UIStyle::SetKeyText(m_textTitle, "Normal117");
    // The joined paragraphs are not a single table key, so they are set as plain text, and a
    // language change needs SetText to build them again.
    UIStyle::SetPlainText(m_textExplain,
                          Log::Format("{0}\n\n{1}", {translate.GetTranslateText("Normal120"),
                                                     translate.GetTranslateText("Normal121")}));
}

void UIPopupCoinBankInfo::AddButtonEvent() {
    m_btnClose->onClick.Subscribe(this, [this] { OnClickClose(); });
}

void UIPopupCoinBankInfo::RemoveButtonEvent() {
    m_btnClose->onClick.Unsubscribe(this);
}

void UIPopupCoinBankInfo::OnClickClose() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    Close();
}

void UIPopupCoinBankInfo::OnAndroidBackKey() {
    OnClickClose();
}
