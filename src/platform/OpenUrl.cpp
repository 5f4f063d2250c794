/*
 * Checks an address, records it, and passes it to SDL when video is running. The record is one
 * process-wide list that grows until ClearRecorded empties it.
 */
#include "platform/OpenUrl.h"

#include <SDL.h>

#include <cctype>

#include "platform/Log.h"

namespace platform::OpenUrl {
namespace {

std::vector<std::string>& Urls() {
    static std::vector<std::string> urls;
    return urls;
}

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/') return false;  // a host is needed
    // Scans the whole address for spaces and control characters; unsigned char keeps bytes from
    // 0x80 up from counting as negative.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool Open(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("OpenUrl: refused \"" + std::string(url) +
                     "\": only http and https addresses are opened");
        return false;
    }
    // Recorded before SDL is tried, so an address stays listed even if opening it fails.
    Urls().emplace_back(url);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return true;
    // A string_view need not end in a null character, which SDL_OpenURL requires.
    const std::string copy(url);
    if (SDL_OpenURL(copy.c_str()) != 0) {
        Log::Warning("OpenUrl: cannot open " + copy + ": " + SDL_GetError());
        return false;
    }
    return true;
}

const std::vector<std::string>& Recorded() {
    return Urls();
}

void ClearRecorded() {
    Urls().clear();
}

}  // namespace platform::OpenUrl
