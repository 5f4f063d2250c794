// The translation manager over a small table: lookups per language, missing keys shown as such,
// a repeated key taking the later row, the start language from the device, and the Thai font
// given and taken back while the setting controller steps the language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/FontRegistry.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/TextRenderer.h"
#include "platform/World.h"
#include "platform/ui/Text.h"
#include "progression/ControllerSetting.h"
#include "save/DeviceLanguage.h"
#include "save/Save.h"
#include "save/SaveHolders.h"
#include "shell/TranslateManager.h"
#include "support/TestSupport.h"
#include "tables/Data.h"

namespace {

using platform::Fonts::kDefaultFont;
using platform::Fonts::kThaiFont;

// Runs the shared translation manager against tables the tests control, and checks what a lookup
// returns as the language changes. The fixture points the resource roots at a small table, resets
// the manager and initialises it; a test then picks a language with SetLanguageData and reads
// texts by key. The manager, resource roots, font region, device language provider and world are
// global state, so TearDown puts them back for the next test. The font test also drives the
// manager through the setting controller's language event.
class TranslateManagerTest : public ::testing::Test {
protected:
    // The old roots are saved before they are replaced, and the fixture roots are in place before
    // Init, so the manager starts on the small table.
    void SetUp() override {
        m_roots = platform::Resources::Roots();
        platform::Resources::SetRoots({testsupport::Fixture("shell")});
        TranslateManager::Reset();
        Init();
    }
    void TearDown() override {
        Save::SetDeviceLanguageProvider({});
        platform::Fonts::SetCjkRegion(platform::Fonts::CjkRegion::Korean);
        TranslateManager::Reset();
        platform::World::Reset();
        platform::Resources::SetRoots(m_roots);
    }
    void Init() {
        platform::Log::Capture quiet;
        manager().Init();
    }
    static TranslateManager& manager() { return TranslateManager::Instance(); }
    static std::string Text(std::string_view key) { return manager().GetTranslateText(key); }

    // The roots in force before the fixture changed them; TearDown restores them, and the game
    // table test switches back to them early.
    std::vector<std::filesystem::path> m_roots;
};

TEST_F(TranslateManagerTest, LooksKeysUpInTheCurrentLanguage) {
    // The key does have a row, as the loop below shows; without a chosen language it still reads
    // as missing.
    EXPECT_EQ(Text("Normal09"), "No Key_Normal09") << "no language chosen yet";

    const std::vector<std::pair<LANGUAGE_TYPE, std::string>> cases = {
        {LANGUAGE_TYPE::EN, "OK"},    {LANGUAGE_TYPE::KO, "확인"},    {LANGUAGE_TYPE::SC, "确定"},
        {LANGUAGE_TYPE::TC, "確定"},  {LANGUAGE_TYPE::TH, "ตกลง"},    {LANGUAGE_TYPE::AR, "موافق"},
        {LANGUAGE_TYPE::TR, "Tamam"}, {LANGUAGE_TYPE::ES, "Aceptar"},
    };
    for (const auto& [language, expected] : cases) {
        manager().SetLanguageData(language);
        EXPECT_EQ(manager().current(), language);
        EXPECT_EQ(Text("Normal09"), expected) << static_cast<int>(language);
    }

    manager().SetLanguageData(LANGUAGE_TYPE::JA);
    EXPECT_EQ(platform::Fonts::cjkRegion(), platform::Fonts::CjkRegion::Japanese)
        << "Japanese texts take the Japanese forms of shared ideographs";
    // The region has to move back as well: English after Japanese must not keep the Japanese
    // forms.
    manager().SetLanguageData(LANGUAGE_TYPE::EN);
    EXPECT_EQ(platform::Fonts::cjkRegion(), platform::Fonts::CjkRegion::Korean);
}

TEST_F(TranslateManagerTest, MissingKeysShowThemselvesAndMissingTextsShowEmpty) {
    manager().SetLanguageData(LANGUAGE_TYPE::EN);
    platform::Log::Capture log;
    EXPECT_EQ(Text("Normal999"), "No Key_Normal999");
    EXPECT_EQ(Text("Normal999"), "No Key_Normal999");
    EXPECT_EQ(Text(""), "No Key_");
    // Three lookups miss but only two keys are distinct, Normal999 and the empty key, so two lines
    // are expected.
    EXPECT_EQ(log.Lines().size(), 2u) << "each missing key is logged once";
    EXPECT_TRUE(log.Contains("No Key_Normal999"));

    EXPECT_EQ(Text("Normal23"), "Level");
    manager().SetLanguageData(LANGUAGE_TYPE::DE);
    EXPECT_EQ(Text("Normal23"), "") << "the key exists, its German text does not";
}

TEST_F(TranslateManagerTest, ALaterRowWithTheSameKeyWinsInEveryLanguage) {
    // Visiting each language shows that the later row replaces the text in all of them, not just
    // in one. The index serves both as enum value and as position in the names, so at EN the
    // expected text is "new EN".
    for (int32_t i = 0; i < static_cast<int32_t>(LANGUAGE_TYPE::MAX); ++i) {
        const auto language = static_cast<LANGUAGE_TYPE>(i);
        manager().SetLanguageData(language);
        const std::string name(EnumNames<LANGUAGE_TYPE>::names[static_cast<size_t>(i)]);
        EXPECT_EQ(Text("Normal11"), "new " + name);
    }
}

TEST_F(TranslateManagerTest, TheStartLanguageComesFromTheDevice) {
    // A new setting record takes the device language; the start-up then loads the saved one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"KO", "확인"},  // a language of the game
        {"ZH", "OK"},    // not one of its names: English
        {"", "OK"},
    };
    for (const auto& [code, expected] : cases) {
        // The init-capture copies the code into the provider, so it doesn't refer to the loop's
        // variable.
        Save::SetDeviceLanguageProvider([device = code] { return device; });
        // The provider must be set first, because the new record takes its language from the
        // device when it is made.
        manager().SetLanguageData(Save::NewSaveSetting().language);
        EXPECT_EQ(Text("Normal09"), expected) << "device language '" << code << "'";
    }
}

TEST_F(TranslateManagerTest, SteppingThroughThaiGivesAndTakesBackTheThaiFont) {
    Save::Reset();
    Data::Reset();
    // The saved setting and the manager are both put on ES, so the controller's first step starts
    // from one agreed language.
    Save::Setting().saveSetting.language = LANGUAGE_TYPE::ES;  // two steps before Italian
    manager().SetLanguageData(LANGUAGE_TYPE::ES);

    // An open screen: a text view and a text in the world, re-read on every language change.
    auto* label = platform::Node::Create("label")->AddBehaviour<platform::ui::Text>();
    auto* worldText = platform::Node::Create("hp")->AddBehaviour<platform::TextRenderer>();
    // Records the flag once per announcement, since it is already down again by the time
    // ChangeLanguage returns.
    std::vector<bool> flagDuringChange;
    int owner = 0;
    // The callback captures the test's locals by reference, so it must be unsubscribed before they
    // go out of scope; the address of owner is the handle for that. It reads its text during the
    // announcement, so the manager must already be on the new language by then.
    Controller::Setting::m_eventChangeLanguage.Subscribe(&owner, [&] {
        flagDuringChange.push_back(manager().changeFont());
        label->SetText(Text("Normal09"));
        manager().ChangeFont(*label);
        worldText->SetText(Text("Normal09"));
        manager().ChangeFont(*worldText);
    });

    Controller::Setting::ChangeLanguage();  // ES -> TH
    EXPECT_EQ(manager().current(), LANGUAGE_TYPE::TH);
    EXPECT_EQ(label->text(), "ตกลง");
    EXPECT_EQ(label->font(), kThaiFont);
    EXPECT_EQ(worldText->font(), kThaiFont);

    Controller::Setting::ChangeLanguage();  // TH -> IT
    EXPECT_EQ(manager().current(), LANGUAGE_TYPE::IT);
    EXPECT_EQ(label->text(), "OK");
    EXPECT_EQ(label->font(), kDefaultFont) << "Italian gives the default font back";
    EXPECT_EQ(worldText->font(), kDefaultFont);
    // Two steps so far, ES to TH and TH to IT, each announced with the flag up.
    EXPECT_EQ(flagDuringChange, (std::vector<bool>{true, true}));
    EXPECT_FALSE(manager().changeFont()) << "the flag is up only while the change is announced";

    // Outside an announcement Italian leaves fonts alone; other languages always do.
    label->SetFont(kThaiFont);
    manager().ChangeFont(*label);
    EXPECT_EQ(label->font(), kThaiFont);
    // The callback calls ChangeFont on the label again during this step, yet under ID the Thai
    // font set by hand stays.
    Controller::Setting::ChangeLanguage();  // IT -> ID
    EXPECT_EQ(label->font(), kThaiFont);

    Controller::Setting::m_eventChangeLanguage.Unsubscribe(&owner);
}

TEST_F(TranslateManagerTest, BadRowsAreLoggedAndTheRestLoads) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Table");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // LoadData reads it. Row 0 pairs a good EN text with a number for KO, to show that one bad
    // member doesn't cost the row its other texts.
    std::ofstream(dir.Path() / "Table" / "translate.json") << R"([
        {"Item": "Normal02", "EN": "Paused", "KO": 7},
        "not a row",
        {"EN": "no key"},
        {"Item": "Normal03", "EN": "Music"}
    ])";
    platform::Resources::SetRoots({dir.Path()});
    platform::Log::Capture log;
    manager().LoadData();
    manager().SetLanguageData(LANGUAGE_TYPE::EN);
    EXPECT_EQ(Text("Normal02"), "Paused");
    EXPECT_EQ(Text("Normal03"), "Music");
    manager().SetLanguageData(LANGUAGE_TYPE::KO);
    EXPECT_EQ(Text("Normal02"), "") << "a text that is not a text counts as missing";
    EXPECT_TRUE(log.Contains("Table/translate: row 0 (Normal02)"));
    EXPECT_TRUE(log.Contains("Table/translate: row 1 is not an object"));
    EXPECT_TRUE(log.Contains("Table/translate: row 2 has no key"));

    std::ofstream(dir.Path() / "Table" / "translate.json") << "[{\"Item\": ";
    // The earlier messages also contain "Table/translate:", so without clearing them the last
    // check would pass whatever the second load logs.
    log.Clear();
    manager().LoadData();
    // The language is still KO, for which Normal03 never had a text. A key left over from the old
    // table would give an empty text, so "No Key_" shows that the key itself is gone.
    EXPECT_EQ(Text("Normal03"), "No Key_Normal03") << "the maps of the old table are gone";
    EXPECT_TRUE(log.Contains("Table/translate:"));
}

TEST_F(TranslateManagerTest, TheGameTableLoadsCleanly) {
    platform::Resources::SetRoots(m_roots);
    platform::Log::Capture log;
    manager().Init();
    manager().SetLanguageData(LANGUAGE_TYPE::EN);
    // rfind with position 0 matches only at the start, so a result other than 0 means the text is
    // not the missing-key form.
    EXPECT_NE(Text("Normal09").rfind("No Key_", 0), 0u);
    manager().SetLanguageData(LANGUAGE_TYPE::TH);
    // An empty text would mean the row lacks Thai; the English check above has already shown that
    // the key exists.
    EXPECT_NE(Text("Normal09"), "");
    // Only lines about the table count as failures, each reported separately; other messages
    // logged meanwhile are ignored.
    for (const std::string& line : log.Lines())
        if (line.find("Table/translate") != std::string::npos) ADD_FAILURE() << line;
}

}  // namespace
