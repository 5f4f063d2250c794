/*
 * Builds one popup that serves as both message and question, and turns the way it was closed into
 * a single callback. The template holds both button sets; SetData picks one, fills in the texts
 * and stores four listeners. A click or the back key only records a choice in m_selectType and
 * starts the close. The matching listener runs later, from the close completion, so whatever it
 * does starts after the popup's own closing work. The instance is reused between openings, so each
 * opening needs its own SetData call.
 */
#include "shell/UIPopupNotice.h"

#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "shell/SoundFacade.h"
#include "shell/TranslateManager.h"
#include "shell/UIGem.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"

using namespace platform;

namespace {
// Extent of the popup's body, distinct from UIStyle::kBodySize, which is passed to the contents
// label below.
constexpr Vec2 kBodySize{600, 540};
}

Node* UIPopupNotice::BuildTemplate(Node* parent) {
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBodySize);
    auto* popup = shell.root->AddBehaviour<UIPopupNotice>();
    popup->m_transRootUIGem = UIGem::MakeColumnAnchor(shell.root);
    UIStyle::MakePad(shell.body);
    popup->m_textTitle = UIStyle::MakeTitle(shell.body, kBodySize.x);
    popup->m_textContents =
        UIStyle::MakeLabel(shell.body, "Contents", UIStyle::kBodySize, {520, 250}, {0, 30});
    popup->m_textContents->SetBestFit(true, 20);
    popup->m_textContents->SetLineSpacing(1.1f);

    // OK shares the row at y -185 with Yes and No and would overlap them if all three were shown;
    // SetData keeps one set active. Yes and No have centres 270 apart and are 240 wide, which
    // leaves a gap of 30.
    auto ok = UIStyle::MakeButton(shell.body, "m_btnOK", UIStyle::ButtonColor::Green, {280, 96}, {0, -185});
    auto yes =
        UIStyle::MakeButton(shell.body, "m_btnYes", UIStyle::ButtonColor::Green, {240, 96}, {-135, -185});
    auto no = UIStyle::MakeButton(shell.body, "m_btnNo", UIStyle::ButtonColor::Pink, {240, 96}, {135, -185});
    popup->m_btnOK = ok.button;
    popup->m_textOK = ok.label;
    popup->m_btnYes = yes.button;
    popup->m_textYes = yes.label;
    popup->m_btnNo = no.button;
    popup->m_textNo = no.label;
    return shell.root;
}

void UIPopupNotice::OnEnable() {
    PopupBaseAnimation::OnEnable();
    // The null check keeps a reopened popup from gaining a second counter.
    if (!m_uiGem) m_uiGem = UIGem::Attach(m_transRootUIGem, true);
}

void UIPopupNotice::SetData(bool isOK, std::string_view title, std::string_view contents,
                            std::function<void()> actionYes, std::function<void()> actionNo,
                            std::function<void()> actionOK, std::function<void()> actionClose,
                            std::string_view strYes, std::string_view strNo, std::string_view strOK) {
    m_btnOK->node()->SetActive(isOK);
    m_btnYes->node()->SetActive(!isOK);
    m_btnNo->node()->SetActive(!isOK);
    // All four listeners are replaced, so an empty argument also drops the one left from the
    // previous use.
    m_actionYes = std::move(actionYes);
    m_actionNo = std::move(actionNo);
    m_actionOK = std::move(actionOK);
    m_actionClose = std::move(actionClose);
    // Clears the choice of the previous use, so a close that no button started cannot report an
    // old YES.
    m_selectType = SELECT_TYPE::CLOSE;
    UIStyle::SetPlainText(m_textTitle, title);
    UIStyle::SetPlainText(m_textContents, contents);
    auto label = [](ui::Text* text, std::string_view given, std::string_view fallbackKey) {
        if (given.empty())
            UIStyle::SetKeyText(text, fallbackKey);
        else
            UIStyle::SetPlainText(text, given);
    };
    label(m_textYes, strYes, "Normal11");
    label(m_textNo, strNo, "Normal12");
    label(m_textOK, strOK, "Normal09");
}

// The back key does not run actionOK here: the close listener is passed empty.
UIPopupNotice* UIPopupNotice::ShowMessage(std::string_view titleKey, std::string_view contentsKey,
                                          std::function<void()> actionOK) {
    auto* notice = UIManager::Instance().OpenPopup<UIPopupNotice>();
    if (!notice) return nullptr;
    TranslateManager& t = TranslateManager::Instance();
    notice->SetData(true, t.GetTranslateText(titleKey), t.GetTranslateText(contentsKey), {}, {},
                    std::move(actionOK), {});
    return notice;
}

// Dismissing with the back key calls neither actionYes nor actionNo. When the popup cannot be
// made, the listeners are dropped and the result is nullptr.
UIPopupNotice* UIPopupNotice::ShowQuestion(std::string_view titleKey, std::string_view contentsKey,
                                           std::function<void()> actionYes, std::function<void()> actionNo,
                                           std::string_view strYes, std::string_view strNo) {
    auto* notice = UIManager::Instance().OpenPopup<UIPopupNotice>();
    if (!notice) return nullptr;
    TranslateManager& t = TranslateManager::Instance();
    notice->SetData(false, t.GetTranslateText(titleKey), t.GetTranslateText(contentsKey),
                    std::move(actionYes), std::move(actionNo), {}, {}, strYes, strNo);
    return notice;
}

void UIPopupNotice::AddButtonEvent() {
    m_btnYes->onClick.Subscribe(this, [this] { Select(SELECT_TYPE::YES); });
    m_btnNo->onClick.Subscribe(this, [this] { Select(SELECT_TYPE::NO); });
    m_btnOK->onClick.Subscribe(this, [this] { Select(SELECT_TYPE::OK); });
}

void UIPopupNotice::RemoveButtonEvent() {
    m_btnYes->onClick.Unsubscribe(this);
    m_btnNo->onClick.Unsubscribe(this);
    m_btnOK->onClick.Unsubscribe(this);
}

// The choice is stored before Close because the close completion reads it to pick the listener.
void UIPopupNotice::Select(SELECT_TYPE type) {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    m_selectType = type;
    Close();
}

void UIPopupNotice::OnAndroidBackKey() {
    m_selectType = SELECT_TYPE::CLOSE;
    Close();
}

void UIPopupNotice::OnCompleteCloseAniamtion() {
    PopupBaseAnimation::OnCompleteCloseAniamtion();
    // Copied first: the listener may open this popup again with new data.
    std::function<void()> action;
    switch (m_selectType) {
        case SELECT_TYPE::YES:
            action = m_actionYes;
            break;
        case SELECT_TYPE::NO:
            action = m_actionNo;
            break;
        case SELECT_TYPE::OK:
            action = m_actionOK;
            break;
        case SELECT_TYPE::CLOSE:
            action = m_actionClose;
            break;
    }
    // An unset listener is skipped, since calling an empty std::function throws.
    if (action) action();
}
