/*
 * Keeps a process-wide list of copied texts and passes each on to SDL only while its video
 * subsystem is running.
 */
#include "platform/Clipboard.h"

#include <SDL.h>

#include "platform/Log.h"

namespace platform::Clipboard {
namespace {

std::vector<std::string>& Texts() {
    static std::vector<std::string> texts;
    return texts;
}

}  // namespace

bool SetText(std::string_view text) {
    // Recorded before SDL is asked, so a refused text is in the list too.
    Texts().emplace_back(text);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return true;
    // SDL takes a null-terminated string, which a string_view does not promise.
    const std::string copy(text);
    if (SDL_SetClipboardText(copy.c_str()) != 0) {
        Log::Warning(std::string("Clipboard: cannot set the text: ") + SDL_GetError());
        return false;
    }
    return true;
}

const std::vector<std::string>& Recorded() {
    return Texts();
}

void ClearRecorded() {
    Texts().clear();
}

}  // namespace platform::Clipboard
