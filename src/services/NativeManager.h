#pragma once
// The device bridge: the device's language and country codes. The services layer installs the
// implementation at start-up; until then both codes are empty (no language, no country), so no
// country-specific rule applies.
#include <memory>
#include <string>

class INative {
public:
    virtual ~INative() = default;

    // Two-letter codes of the device locale ("ko", "KR"); any case.
    virtual std::string GetLanguageCode() { return {}; }
    virtual std::string GetCountryCode() { return {}; }
};

class NativeManager {
public:
    // The implementation's codes in upper case ("KO", "KR").
    static std::string GetLanguageCode();
    static std::string GetCountryCode();

    // Installs the implementation; nullptr restores the empty one.
    static void SetImplementation(std::unique_ptr<INative> implementation);
};
