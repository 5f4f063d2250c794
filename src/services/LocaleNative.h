#pragma once
// The device bridge of a desktop: language and country come from the POSIX locale, the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty. "ko_KR.UTF-8" gives ko / KR; the "C" and
// "POSIX" locales (and none at all) give no language and no country.
#include <string>
#include <string_view>

#include "services/NativeManager.h"

struct LocaleCodes {
    std::string language;  // lower case as written, e.g. "ko"
    std::string country;   // upper case as written, e.g. "KR"
    bool operator==(const LocaleCodes&) const = default;
};

// "language[_territory][.codeset][@modifier]"; a '-' is taken as '_' too ("pt-BR").
LocaleCodes ParseLocale(std::string_view locale);
// The locale name the environment gives (LC_ALL, else LC_MESSAGES, else LANG), or "".
std::string EnvironmentLocale();

class LocaleNative : public INative {
public:
    // Reads the environment once; the codes stay for the run.
    void Init() override;
    // A desktop is taken to be online; nothing in the game waits on the network.
    bool GetIsEnableNetwork() override { return true; }
    std::string GetLanguageCode() override { return m_codes.language; }
    std::string GetCountryCode() override { return m_codes.country; }

private:
    LocaleCodes m_codes;
};
