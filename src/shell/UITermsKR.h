#pragma once
// The Korean consent panel: the terms of use and the personal-data notice (texts of
// "Table/term_KR" and "Table/personal_KR", shown as they are in scroll views) with an agreement
// toggle under each. Once both are on they lock, and a second later the agreement is stored
// ("TermKR" = 1) and the title scene follows.
#include "platform/Behaviour.h"
#include "platform/Routine.h"

namespace platform {
class Node;
namespace ui {
class Text;
class Toggle;
}  // namespace ui
}  // namespace platform

class UITermsKR : public platform::Behaviour {
public:
    static constexpr float kTextWidth = 540;
    static constexpr double kCloseDelay = 1.0;  // game seconds between the agreement and leaving

    // Builds the panel (node "UITermsKR", filling parent) with the panel on it.
    static UITermsKR* Build(platform::Node* parent);

    platform::ui::Text* m_textUsed = nullptr;
    platform::ui::Text* m_textPersonal = nullptr;
    platform::ui::Toggle* m_toggleUsed = nullptr;
    platform::ui::Toggle* m_togglePersonal = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    void OnChangeToggle();
    void Close();

private:
    platform::Routine ResizeTexts();
    platform::Routine CloseLater();
    platform::RoutineHandle m_coroutineResize;
    platform::RoutineHandle m_coroutineClose;
};
