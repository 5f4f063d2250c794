#pragma once
// The device bridge: the device's language and country codes (and the network state, which the
// game does not use). Init() installs the implementation of this machine (LocaleNative: the
// locale environment) and makes it the source of a new save's language. Until then both codes
// are empty (no language, no country), so no country-specific rule applies.
#include <functional>
#include <memory>
#include <string>

class INative {
public:
    virtual ~INative() = default;

    virtual void Init() {}
    virtual bool GetIsEnableNetwork() { return false; }
    virtual void AddEventChangeNetwork(const void* /*owner*/, std::function<void(bool)> /*action*/) {}
    virtual void RemoveEventChangeNetwork(const void* /*owner*/) {}
    // Two-letter codes of the device locale ("ko", "KR"); any case.
    virtual std::string GetLanguageCode() { return {}; }
    virtual std::string GetCountryCode() { return {}; }
};

class NativeManager {
public:
    // Installs LocaleNative and wires the save store's device-language hook to GetLanguageCode.
    static void Init();

    // The implementation's codes in upper case ("KO", "KR").
    static std::string GetLanguageCode();
    static std::string GetCountryCode();
    static bool GetIsEnableNetwork();
    static void AddEventChangeNetwork(const void* owner, std::function<void(bool)> action);
    static void RemoveEventChangeNetwork(const void* owner);

    // Installs the implementation; nullptr restores the empty one.
    static void SetImplementation(std::unique_ptr<INative> implementation);
};
