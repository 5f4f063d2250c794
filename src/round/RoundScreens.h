#pragma once
// The screens the round opens over the game scene: the opening effect, the tutorials and
// guides, the exclamation for a large combo, the continue and result popups, the item shop and
// the announcements of newly opened music. They are popups of the popup manager; whoever owns
// the popups installs an implementation here (RoundScreens::Set) that opens them through it
// with the given backdrop parameters.
//
// Until one is installed (and in tests that install none) nothing opens and every popup counts
// as closed, so the round's own flow never waits on a screen that does not exist: the start
// effect and the exclamation are over at once, and a lost round waits for whoever answers the
// continue question (Controller::Ingame::Continue and GameManager::RequestState(RETRY), or the result).
#include <functional>
#include <string>

#include "tables/ItemTypes.h"

struct MusicData;

// The result of a classic round (the level result is "UIPopupResult").
inline constexpr const char* kClassicResultPopup = "UIPopupClassicResult";

// Backdrop parameters of one opening: alpha 0..1, whether it swallows touches, whether it is
// drawn under this popup.
struct PopupBackdrop {
    float backAlpha = 0.9f;
    bool isBackRaycastTarget = true;
    bool isBackSort = true;
};

class IRoundScreens {
public:
    virtual ~IRoundScreens() = default;

    // Opens the popup of that class ("UIPopupContinue", ...) with the backdrop; false when it
    // could not be opened.
    virtual bool OpenPopup(const std::string& className, PopupBackdrop backdrop) = 0;
    virtual bool IsOpen(const std::string& className) = 0;
    // Closes it when it is open; nothing otherwise.
    virtual void ClosePopup(const std::string& className) = 0;

    // Popups that take data when they open. The defaults open them without it.
    virtual bool OpenTutorialItem(ITEM_TYPE type, PopupBackdrop backdrop) {
        (void)type;
        return OpenPopup("UIPopupTutorialItem", backdrop);
    }
    virtual bool OpenItemShop(ITEM_TYPE type, PopupBackdrop backdrop) {
        (void)type;
        return OpenPopup("UIPopupItemShop", backdrop);
    }
    // The announcement of a newly opened track; onClose must run when it closes (it opens the
    // next announcement or the result). False when not opened: the round goes on at once.
    virtual bool OpenOpenMusic(MusicData* music, PopupBackdrop backdrop, std::function<void()> onClose) {
        (void)music;
        (void)backdrop;
        (void)onClose;
        return false;
    }
};

namespace RoundScreens {

// The installed screens, or the empty set (nothing opens, nothing is open).
IRoundScreens& Get();
// Installs the screens (not owned); nullptr removes them.
void Set(IRoundScreens* screens);

}  // namespace RoundScreens
