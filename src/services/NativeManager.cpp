#include "services/NativeManager.h"

#include <cctype>

namespace {

std::unique_ptr<INative>& Installed() {
    static std::unique_ptr<INative> installed;
    return installed;
}

INative& Current() {
    static INative empty;
    auto& installed = Installed();
    return installed ? *installed : empty;
}

std::string Upper(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

}  // namespace

std::string NativeManager::GetLanguageCode() {
    return Upper(Current().GetLanguageCode());
}

std::string NativeManager::GetCountryCode() {
    return Upper(Current().GetCountryCode());
}

void NativeManager::SetImplementation(std::unique_ptr<INative> implementation) {
    Installed() = std::move(implementation);
}
