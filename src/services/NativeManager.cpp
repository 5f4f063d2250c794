/*
 * Forwards device queries to the installed INative, or to an empty one when none is installed, and
 * raises the language and country codes to upper case on the way out. Callers can therefore
 * compare codes without regard to how an implementation writes them.
 */
#include "services/NativeManager.h"

#include <cctype>

#include "platform/ProcessState.h"
#include "save/DeviceLanguage.h"
#include "services/LocaleNative.h"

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
    // The cast to unsigned char matters: std::toupper is undefined for negative values other than
    // EOF, which a plain char can hold.
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

}  // namespace

void NativeManager::Init() {
    auto native = std::make_unique<LocaleNative>();
    native->Init();
    SetImplementation(std::move(native));
    // The hook asks NativeManager at each call instead of capturing the object, so it follows a
    // later SetImplementation and never holds a pointer to a replaced one.
    Save::SetDeviceLanguageProvider([] { return NativeManager::GetLanguageCode(); });
}

std::string NativeManager::GetLanguageCode() {
    return Upper(Current().GetLanguageCode());
}

std::string NativeManager::GetCountryCode() {
    return Upper(Current().GetCountryCode());
}

bool NativeManager::GetIsEnableNetwork() {
    return Current().GetIsEnableNetwork();
}

void NativeManager::AddEventChangeNetwork(const void* owner, std::function<void(bool)> action) {
    Current().AddEventChangeNetwork(owner, std::move(action));
}

void NativeManager::RemoveEventChangeNetwork(const void* owner) {
    Current().RemoveEventChangeNetwork(owner);
}

void NativeManager::SetImplementation(std::unique_ptr<INative> implementation) {
    Installed() = std::move(implementation);
}

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered =
    platform::ProcessState::Register(platform::ProcessState::Stage::Facades, "NativeManager",
                                     [] { NativeManager::SetImplementation(nullptr); });
}  // namespace
