#pragma once
// Sharing on a desktop, where there is no share sheet: the text goes to the clipboard (the player
// pastes it wherever they like) and a short notice says it was copied.
#include "services/ShareManager.h"

class ClipboardShare : public IShare {
public:
    // The title is the share sheet's subject; only the contents are copied.
    void ShareText(const std::string& title, const std::string& contents) override;
    // No picture can go along on the clipboard: the text is copied and the picture logged.
    void ShareImageWithText(const std::string& title, const std::string& contents,
                            const std::string& imagePath) override;
};
