/*
 * Supplies the language code for a new setting record: an installed provider answers first, the
 * locale environment otherwise. The provider sits in one function-local static, which the reset
 * registered at the end of the file empties again.
 */
#include "save/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>

#include "platform/ProcessState.h"

namespace Save {
namespace {
DeviceLanguageProvider& Provider() {
    static DeviceLanguageProvider provider;
    return provider;
}
}  // namespace

void SetDeviceLanguageProvider(DeviceLanguageProvider provider) {
    Provider() = std::move(provider);
}

std::string DeviceLanguageCode() {
    if (Provider()) return Provider()();
    return LocaleLanguageCode();
}

std::string LocaleLanguageCode() {
    const char* locale = nullptr;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    if (!locale) return {};
    // "language[_territory][.codeset][@modifier]"
    std::string code;
    // std::toupper is undefined for negative char values, hence the cast to unsigned char. A
    // locale of "C.UTF-8" gives "C".
    for (const char* p = locale; *p && *p != '_' && *p != '.' && *p != '@'; ++p)
        code += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    return code;
}

LANGUAGE_TYPE LanguageFromCode(std::string_view code) {
    // The match is case-sensitive and needs the whole name: "KO" gives KO, while "ko", "ZH" and an
    // empty code give EN.
    return EnumFromName<LANGUAGE_TYPE>(code).value_or(LANGUAGE_TYPE::EN);
}

}  // namespace Save

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered =
    platform::ProcessState::Register(platform::ProcessState::Stage::Facades, "Save device language",
                                     [] { Save::SetDeviceLanguageProvider(nullptr); });
}  // namespace
