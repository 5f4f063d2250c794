// The device bridge (locale codes and the save's language hook), sharing to the clipboard with its
// notice, the configured addresses and the service switches of the command line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "ServicesFixture.h"
#include "platform/Log.h"
#include "services/LocaleNative.h"
#include "services/StoreLinks.h"
#include "services/Toast.h"

namespace servicestest {
namespace {

// Sets the three locale variables for one scope and puts back what was there.
class LocaleEnvironment {
public:
    // A null pointer removes the variable, while an empty string sets it to empty; the tests need
    // both.
    LocaleEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
        Set("LC_ALL", lcAll);
        Set("LC_MESSAGES", lcMessages);
        Set("LANG", lang);
    }
    // Puts a variable back to its old value, or removes it when it was not set before, so no
    // locale leaks into later tests.
    ~LocaleEnvironment() {
        for (const auto& [name, value] : m_saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied before the variable changes, because the pointer from getenv may
        // not survive a setenv. The empty optional records a variable that was not set, as
        // distinct from one set to nothing.
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST(LocaleTest, LanguageAndCountryComeFromTheLocaleName) {
    struct Case {
        const char* locale;
        LocaleCodes expected;
    };
    // An encoding after the dot and a modifier after the at sign are dropped, a hyphen separates
    // as an underscore does, and letter case is normalised: JA_jp gives ja and JP. A region of
    // digits, as in es_419, leaves the country empty but keeps the language. Without a valid
    // language the country is dropped too, as k0_KR shows.
    const Case cases[] = {
        {"ko_KR.UTF-8", {"ko", "KR"}},
        {"en_US", {"en", "US"}},
        {"de_AT.ISO-8859-1@euro", {"de", "AT"}},
        {"sr_RS@latin", {"sr", "RS"}},
        {"pt-BR", {"pt", "BR"}},
        {"JA_jp", {"ja", "JP"}},
        {"fr", {"fr", ""}},
        {"es_419.UTF-8", {"es", ""}},
        {"zh_CN.GB18030", {"zh", "CN"}},
        {"C", {"", ""}},
        {"C.UTF-8", {"", ""}},
        {"POSIX", {"", ""}},
        {"", {"", ""}},
        {"_KR", {"", ""}},
        {"k0_KR", {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(ParseLocale(c.locale), c.expected);
    }
}

TEST(LocaleTest, TheFirstSetVariableOfLcAllLcMessagesAndLangWins) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    // Each row removes the strongest variable of the row before it, so the next one in line has to
    // win; with none set the result is an empty string.
    const Case cases[] = {
        {"ko_KR.UTF-8", "de_DE", "fr_FR", "ko_KR.UTF-8"},
        {"", "de_DE", "fr_FR", "de_DE"},  // empty counts as not set
        {nullptr, nullptr, "fr_FR", "fr_FR"},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Must stay a named local: its destructor restores the variables at the end of each turn,
        // after the check has read them.
        LocaleEnvironment environment(c.lcAll, c.lcMessages, c.lang);
        EXPECT_EQ(EnvironmentLocale(), c.expected);
    }
}

class DeviceTest : public ServicesTest {};

TEST_F(DeviceTest, TheDeviceBridgeAnswersInUpperCaseAndGivesANewSaveItsLanguage) {
    EXPECT_EQ(NativeManager::GetCountryCode(), "");  // nothing installed yet: no country rule applies
    struct Case {
        const char* lang;
        const char* language;
        const char* country;
        LANGUAGE_TYPE saved;
    };
    // Language and country are judged apart: zh_CN still reports CN as the country, while the save
    // falls back to EN.
    const Case cases[] = {
        {"ko_KR.UTF-8", "KO", "KR", LANGUAGE_TYPE::KO},
        {"zh_CN.UTF-8", "ZH", "CN", LANGUAGE_TYPE::EN},  // not a language of the game
        {"C", "", "", LANGUAGE_TYPE::EN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // Set before Init so that the bridge cannot pick up the locale of the machine running the
        // test.
        LocaleEnvironment environment(nullptr, nullptr, c.lang);
        NativeManager::Init();
        EXPECT_EQ(NativeManager::GetLanguageCode(), c.language);
        EXPECT_EQ(NativeManager::GetCountryCode(), c.country);
        // Init also connects the save's own language hook, which must give the same code as the
        // bridge.
        EXPECT_EQ(Save::DeviceLanguageCode(), c.language);
        // The language is chosen when a save is created, so the existing one has to be dropped for
        // each case.
        Save::Reset();
        Data::Reset();
        EXPECT_EQ(Data::Setting().settingData.saveData->language, c.saved);
    }
}

TEST_F(DeviceTest, SharingCopiesTheTextToTheClipboardAndSaysSo) {
    ShareManager::ShareText("", services::StoreLinks::ShareLink());
    ASSERT_EQ(platform::Clipboard::Recorded().size(), 1u);
    EXPECT_EQ(platform::Clipboard::Recorded()[0], "https://riffbreak.app/get");
    // The notice needs a frame before its text can be found on the screen.
    RunFrames(1);
    ASSERT_NE(services::Toast::Current(), nullptr);
    EXPECT_FALSE(backend().FindTexts("Copied to the clipboard").empty());
    // The notice goes away on its own.
    RunSeconds(services::Toast::kSeconds + 0.1);
    EXPECT_EQ(services::Toast::Current(), nullptr);
    EXPECT_TRUE(backend().FindTexts("Copied to the clipboard").empty());
}

TEST_F(DeviceTest, StorePagesAndThePolicyOpenTheirConfiguredWebAddresses) {
    services::StoreLinks::Reload();
    EXPECT_TRUE(services::StoreLinks::OpenGameStorePage());
    EXPECT_TRUE(services::StoreLinks::OpenPrivacyPolicy());
    // Both addresses are recorded in the order of the calls.
    EXPECT_EQ(platform::OpenUrl::Recorded(),
              (std::vector<std::string>{"https://riffbreak.app/store/ios", "https://riffbreak.app/privacy"}));
}

TEST(OpenUrlTest, OnlyWebAddressesAreOpened) {
    // This test has no fixture to clear the record, and the counts below need it empty.
    platform::OpenUrl::ClearRecorded();
    // Covers other schemes, text that would read as a command-line option, addresses without a
    // host, and a space or line break inside the address.
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "--help",  "https://",
                             "https:///x",         "https://a b",         "ftp://x", "https://x\n"};
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        // A new capture for each address, so the message from an earlier refusal cannot satisfy
        // the check.
        platform::Log::Capture log;
        EXPECT_FALSE(platform::OpenUrl::Open(url));
        EXPECT_TRUE(log.Contains("OpenUrl: refused"));
    }
    EXPECT_TRUE(platform::OpenUrl::Recorded().empty());
    // The scheme is matched without regard to letter case.
    EXPECT_TRUE(platform::OpenUrl::Open("HTTPS://example.org/a?b=c"));
    EXPECT_EQ(platform::OpenUrl::Recorded().size(), 1u);
}

TEST(ServiceOptionsTest, TheServiceSwitchesAreTakenOutOfTheCommandLine) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> rest;
        services::Options::CommandLine expected;
        bool error = false;
    };
    // The folder may follow as its own argument or after an equals sign. In the first form both
    // arguments are taken out, so "/sync/riff" does not stay behind in the rest; a missing or
    // empty value is an error.
    const Case cases[] = {
        {{"--headless", "--no-ads-fill", "--frames", "60"},
         {"--headless", "--frames", "60"},
         {.noAdsFill = true}},
        {{"--no-signin", "--cloud-dir", "/sync/riff", "--demo"},
         {"--demo"},
         {.noSignIn = true, .cloudDir = "/sync/riff"}},
        {{"--cloud-dir=/sync/riff"}, {}, {.cloudDir = "/sync/riff"}},
        {{"--cloud-dir"}, {}, {}, true},
        {{"--cloud-dir="}, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        // The parsed switches are kept globally, so each case starts from cleared ones.
        services::Options::SetCommandLine({});
        // TakeCommandLine edits the list in place, so it gets a copy and the table stays intact.
        std::vector<std::string> args = c.args;
        const auto error = services::Options::TakeCommandLine(args);
        EXPECT_EQ(error.has_value(), c.error);
        // After an error only the error itself is checked; the remaining arguments and switches
        // are left open.
        if (c.error) continue;
        EXPECT_EQ(args, c.rest);
        const auto& line = services::Options::GetCommandLine();
        EXPECT_EQ(line.noAdsFill, c.expected.noAdsFill);
        EXPECT_EQ(line.noSignIn, c.expected.noSignIn);
        EXPECT_EQ(line.cloudDir, c.expected.cloudDir);
    }
    // No fixture clears the switches here, and the last cases could otherwise affect later tests.
    services::Options::SetCommandLine({});
}

TEST_F(DeviceTest, TheCloudFolderIsTheSwitchElseThePreferenceElseOneInTheDataFolder) {
    // Holds because the fixture starts with no switches and an empty preference store. Each later
    // step adds a stronger source while the weaker ones stay, which proves the precedence.
    EXPECT_EQ(services::Options::CloudFolder(), dataFolder() / "cloud");
    platform::PrefStore::SetString(services::Options::kPrefCloudDir, "/sync/pref");
    EXPECT_EQ(services::Options::CloudFolder(), "/sync/pref");
    services::Options::SetCommandLine({.cloudDir = "/sync/switch"});
    EXPECT_EQ(services::Options::CloudFolder(), "/sync/switch");
}

}  // namespace
}  // namespace servicestest
