#include "services/ClipboardShare.h"

#include "platform/Clipboard.h"
#include "platform/Log.h"
#include "services/ServiceTexts.h"
#include "services/Toast.h"

void ClipboardShare::ShareText(const std::string& title, const std::string& contents) {
    // A refusal is logged by the clipboard; only a copy that happened is reported as one.
    if (!platform::Clipboard::SetText(contents)) return;
    platform::Log::Info("Share: \"" + title + "\" copied to the clipboard");
    services::Toast::Show(services::Texts::Get(services::Texts::kShareCopied));
}

void ClipboardShare::ShareImageWithText(const std::string& title, const std::string& contents,
                                        const std::string& imagePath) {
    platform::Log::Info("Share: the picture " + imagePath +
                        " cannot go on the clipboard; only the text is copied");
    ShareText(title, contents);
}
