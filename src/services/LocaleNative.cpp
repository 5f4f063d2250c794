/*
 * Turns the environment's locale name into a lower-case language and an upper-case country.
 * EnvironmentLocale picks the name, ParseLocale splits it, and Init stores the result that the
 * getters serve.
 */
#include "services/LocaleNative.h"

#include <cctype>
#include <cstdlib>

namespace {

// Empty text fails, so a missing part counts as invalid.
bool IsLetters(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

LocaleCodes ParseLocale(std::string_view locale) {
    // The codeset and modifier say nothing about language or country.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const size_t separator = locale.find_first_of("_-");
    std::string_view language = locale.substr(0, separator);
    // Without a separator, npos + 1 would wrap to 0 and "ko" would become its own country.
    std::string_view country =
        separator == std::string_view::npos ? std::string_view{} : locale.substr(separator + 1);
    if (language == "C" || language == "POSIX" || !IsLetters(language)) return {};
    LocaleCodes codes;
    for (char c : language) codes.language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "es_419" keeps the language es but leaves the country empty, since digits are not letters.
    if (IsLetters(country))
        for (char c : country)
            codes.country += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return codes;
}

std::string EnvironmentLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

void LocaleNative::Init() {
    m_codes = ParseLocale(EnvironmentLocale());
}
