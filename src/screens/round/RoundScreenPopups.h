#pragma once
// The round's screens as the game shows them (the implementation the game scene installs for
// round/RoundScreens.h): every popup the round asks for, opened through the popup manager with
// the round's backdrop, and given its data where it takes any - the combo for the exclamation,
// the lent item for the item tutorial, the item for the in-round item shop, the track and the
// close action for a track announcement. Popups without data open by their class name.
#include "round/RoundScreens.h"

class RoundScreenPopups final : public IRoundScreens {
public:
    static RoundScreenPopups& Instance();

    bool OpenPopup(const std::string& className, PopupBackdrop backdrop) override;
    bool IsOpen(const std::string& className) override;
    void ClosePopup(const std::string& className) override;

    bool OpenTutorialItem(ITEM_TYPE type, PopupBackdrop backdrop) override;
    bool OpenItemShop(ITEM_TYPE type, PopupBackdrop backdrop) override;
    bool OpenOpenMusic(MusicData* music, PopupBackdrop backdrop, std::function<void()> onClose) override;
};
