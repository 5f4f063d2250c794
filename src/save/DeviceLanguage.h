#pragma once
// Where a new setting record gets its language from. The device bridge installs its provider at
// start-up; until then (and in tests that do not set one) the locale environment is read.
#include <functional>
#include <string>
#include <string_view>

#include "save/LanguageType.h"

namespace Save {

// Returns the device's language as an upper-case code ("KO", "EN", ...).
using DeviceLanguageProvider = std::function<std::string()>;

// Replaces the provider; an empty function restores the locale default.
void SetDeviceLanguageProvider(DeviceLanguageProvider provider);

// The current provider's code.
std::string DeviceLanguageCode();

// The language part of the locale named by LC_ALL, else LC_MESSAGES, else LANG (the first that
// is set and not empty), upper-cased: "ko_KR.UTF-8" gives "KO"; unset gives "".
std::string LocaleLanguageCode();

// The member whose name is exactly the code, else EN.
LANGUAGE_TYPE LanguageFromCode(std::string_view code);

}  // namespace Save
