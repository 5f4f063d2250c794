/*
 * Turns the round's popup requests into calls on the popup manager. Popups that take data are
 * opened by type, so that SetData can be called on the returned object, while the rest go by class
 * name through PopupByName. The object holds no state of its own, and the opening methods report
 * by their result whether a popup came back.
 */
#include "screens/round/RoundScreenPopups.h"

#include "screens/lobby/UIPopupItemShop.h"
#include "screens/lobby/UIPopupOpenMusic.h"
#include "screens/round/UIPopupTutorials.h"
#include "shell/PopupByName.h"
#include "shell/UIManager.h"
#include "shell/UIPopupExclamation.h"
#include "tables/IngameData.h"

namespace {

// Spreads the backdrop into the manager's three arguments; callers must check the result for null
// before giving it data.
template <PopupClass T>
T* Open(PopupBackdrop backdrop) {
    return UIManager::Instance().OpenPopup<T>(backdrop.backAlpha, backdrop.isBackRaycastTarget,
                                              backdrop.isBackSort);
}

}  // namespace

RoundScreenPopups& RoundScreenPopups::Instance() {
    static RoundScreenPopups screens;
    return screens;
}

bool RoundScreenPopups::OpenPopup(const std::string& className, PopupBackdrop backdrop) {
    // This name has to be caught before the general path, which returns the popup without giving
    // it the combo.
    if (className == UIPopupExclamation::ClassName()) {
        // Its icon grows with the combo of the turn that just ended.
        auto* popup = Open<UIPopupExclamation>(backdrop);
        if (popup) popup->SetData(Data::Ingame().brickCombo);
        return popup != nullptr;
    }
    return PopupByName::Open(className, backdrop.backAlpha, backdrop.isBackRaycastTarget,
                             backdrop.isBackSort) != nullptr;
}

bool RoundScreenPopups::IsOpen(const std::string& className) {
    return PopupByName::FindOpen(className) != nullptr;
}

void RoundScreenPopups::ClosePopup(const std::string& className) {
    // Closing a popup that is not open does nothing.
    if (IsOpen(className)) PopupByName::Close(className);
}

bool RoundScreenPopups::OpenTutorialItem(ITEM_TYPE type, PopupBackdrop backdrop) {
    auto* popup = Open<UIPopupTutorialItem>(backdrop);
    if (popup) popup->SetData(type);
    return popup != nullptr;
}

bool RoundScreenPopups::OpenItemShop(ITEM_TYPE type, PopupBackdrop backdrop) {
    auto* popup = Open<UIPopupItemShop>(backdrop);
    if (popup) popup->SetData(type);
    return popup != nullptr;
}

bool RoundScreenPopups::OpenOpenMusic(MusicData* music, PopupBackdrop backdrop,
                                      std::function<void()> onClose) {
    auto* popup = Open<UIPopupOpenMusic>(backdrop);
    // onClose is handed over only to a popup that opened; a false result means it was not passed
    // on.
    if (popup) popup->SetData(music, std::move(onClose));
    return popup != nullptr;
}
