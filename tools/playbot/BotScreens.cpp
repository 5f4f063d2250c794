/*
 * Keeps popup state without drawing anything: opening a popup counts it by class name, and the
 * continue and result popups also raise a flag. Closing, taking or clearing lowers that flag, so
 * what IsOpen tells the round follows what the frame loop has answered.
 */
#include "BotScreens.h"

namespace {
bool IsResult(const std::string& className) {
    return className == "UIPopupResult" || className == kClassicResultPopup;
}
}  // namespace

namespace playbot {

bool BotScreens::OpenPopup(const std::string& className, PopupBackdrop) {
    ++m_opened[className];
    if (className == "UIPopupContinue") m_continue = true;
    if (IsResult(className)) m_result = true;
    return true;
}

bool BotScreens::IsOpen(const std::string& className) {
    // The two questions stay open until answered; every other popup is over at once.
    return (className == "UIPopupContinue" && m_continue) || (IsResult(className) && m_result);
}

void BotScreens::ClosePopup(const std::string& className) {
    if (className == "UIPopupContinue") m_continue = false;
    if (IsResult(className)) m_result = false;
}

// Taking the question also makes IsOpen report the popup as closed.
bool BotScreens::TakeContinue() {
    const bool pending = m_continue;
    m_continue = false;
    return pending;
}

bool BotScreens::TakeResult() {
    const bool pending = m_result;
    m_result = false;
    return pending;
}

void BotScreens::Clear() {
    m_opened.clear();
    m_continue = m_result = false;
}

}  // namespace playbot
