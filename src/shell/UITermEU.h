#pragma once
// The European consent panel: a welcome with the terms and an accept switch; OK with the switch
// on stores the agreement ("TermEU" = 1) and goes on to the title, OK with it off asks whether
// to go back to the terms (yes) or to go on without agreeing (no, which records the answer the
// same way). The policy button opens the privacy policy in the browser.
//
// The start-up never routes here (the consent scene shows only the Korean panel); the panel is
// kept ready for a region that needs it.
#include "platform/Behaviour.h"

namespace platform {
class Node;
namespace ui {
class Button;
class Toggle;
}  // namespace ui
}  // namespace platform

class UITermEU : public platform::Behaviour {
public:
    static UITermEU* Build(platform::Node* parent);

    platform::Node* m_objWelcome = nullptr;
    platform::Node* m_objTerms = nullptr;
    platform::Node* m_objWithdraw = nullptr;
    platform::ui::Toggle* m_toggleAccept = nullptr;
    platform::ui::Button* m_btnOK = nullptr;
    platform::ui::Button* m_btnPolicy = nullptr;
    platform::ui::Button* m_btnWithdrawYes = nullptr;
    platform::ui::Button* m_btnWithdrawNo = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    void OnClickOK();
    void OnClickPolicy();
    void OnClickWithdrawYes();
    void OnClickWithdrawNo();

private:
    void Agree();
    void ShowTerms(bool isShow);
};
