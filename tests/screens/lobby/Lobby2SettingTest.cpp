// The settings screen: the switches with their icons and sounds, persistence through a save and
// a restart, the language button re-translating every open screen, sharing, the review page and
// the version line, and labels long in other languages.
#include "Lobby2Fixture.h"
#include "platform/Clipboard.h"
#include "platform/OpenUrl.h"
#include "screens/lobby/BuildInfo.h"
#include "screens/lobby/UIPopupCoinBankInfo.h"
#include "screens/lobby/UIPopupSetting.h"
#include "services/StoreLinks.h"

namespace lobby2test {
namespace {

class SettingTest : public LobbyMenuTest {
protected:
    static SaveSetting& Setting() { return *Data::Setting().settingData.saveData; }
};

TEST_F(SettingTest, SwitchesToggleTheSettingsAndTheIconsFollowThroughTheListeners) {
    Setting().EnableBGM = false;  // a new player: music off, effects on
    Setting().EnableSFX = true;
    auto* setting = OpenAndWait<UIPopupSetting>();
    EXPECT_EQ(setting->m_imgBGMIcon->sprite(), setting->m_spriteDisableBGM);
    EXPECT_EQ(setting->m_imgSFXIcon->sprite(), setting->m_spriteEnableSFX);

    // Music on: the click goes through the effects channel first, then the music starts.
    sound.effects.clear();
    Tap(setting->m_btnBGM);
    EXPECT_TRUE(Setting().EnableBGM);
    EXPECT_FALSE(sound.bgmMuted);
    ASSERT_EQ(sound.effects.size(), 1u);
    EXPECT_TRUE(sound.effects[0].heard);
    EXPECT_EQ(setting->m_imgBGMIcon->sprite(), setting->m_spriteEnableBGM);

    // Effects off: switched before the click, so the click is not heard; switching back on is.
    sound.effects.clear();
    Tap(setting->m_btnSFX);
    EXPECT_FALSE(Setting().EnableSFX);
    ASSERT_EQ(sound.effects.size(), 1u);
    EXPECT_FALSE(sound.effects[0].heard);
    EXPECT_EQ(setting->m_imgSFXIcon->sprite(), setting->m_spriteDisableSFX);
    Tap(setting->m_btnSFX);
    EXPECT_TRUE(Setting().EnableSFX);
    EXPECT_TRUE(sound.effects.back().heard);

    const bool push = Setting().EnablePush;
    Tap(setting->m_btnPush);
    EXPECT_EQ(Setting().EnablePush, !push);
    EXPECT_EQ(setting->m_imgPushIcon->sprite(),
              !push ? setting->m_spriteEnablePush : setting->m_spriteDisablePush);

    // The advert switch of this machine: no advert fills while it is off.
    ASSERT_TRUE(services::Options::IsAdsFillEnabled());
    Tap(setting->m_btnAds);
    EXPECT_FALSE(services::Options::IsAdsFillEnabled());
    Tap(setting->m_btnAds);
    EXPECT_TRUE(services::Options::IsAdsFillEnabled());

    ASSERT_FALSE(Setting().EnableReduceMotion);
    EXPECT_EQ(setting->m_imgReduceMotionIcon->sprite(), setting->m_spriteDisablePush);
    Tap(setting->m_btnReduceMotion);
    EXPECT_TRUE(Setting().EnableReduceMotion);
    EXPECT_EQ(setting->m_imgReduceMotionIcon->sprite(), setting->m_spriteEnablePush);
}

TEST_F(SettingTest, SwitchedSettingsSurviveASaveAndARestart) {
    auto* setting = OpenAndWait<UIPopupSetting>();
    const SaveSetting before = Setting();
    Tap(setting->m_btnBGM);
    Tap(setting->m_btnSFX);
    Tap(setting->m_btnPush);
    Tap(setting->m_btnReduceMotion);
    Tap(setting->m_btnLanguage);
    ASSERT_TRUE(Save::SaveData());

    Save::Reset();
    Data::Reset();
    PrefStore::Reload();
    Save::LoadData();
    Data::LoadData();
    EXPECT_EQ(Setting().EnableBGM, !before.EnableBGM);
    EXPECT_EQ(Setting().EnableSFX, !before.EnableSFX);
    EXPECT_EQ(Setting().EnablePush, !before.EnablePush);
    EXPECT_EQ(Setting().EnableReduceMotion, !before.EnableReduceMotion);
    EXPECT_EQ(Setting().language, LANGUAGE_TYPE::KO);
}

TEST_F(SettingTest, TheLanguageButtonStepsThroughAllLanguagesAndEveryOpenScreenFollows) {
    auto* info = OpenAndWait<UIPopupCoinBankInfo>();  // another screen left open underneath
    auto* setting = OpenAndWait<UIPopupSetting>();
    const auto count = static_cast<int>(LANGUAGE_TYPE::MAX);
    for (int step = 1; step <= count; ++step) {
        Tap(setting->m_btnLanguage);
        const auto expected = static_cast<LANGUAGE_TYPE>(step % count);
        ASSERT_EQ(Setting().language, expected);
        ASSERT_EQ(TranslateManager::Instance().current(), expected);
        EXPECT_EQ(setting->m_textTitle->text(), T("Normal85")) << "step " << step;
        EXPECT_EQ(setting->m_textLanguage->text(), T("Normal69")) << "step " << step;
        EXPECT_EQ(info->m_textTitle->text(), T("Normal117")) << "step " << step;
        const std::string font = expected == LANGUAGE_TYPE::TH ? TranslateManager::Instance().thaiFont()
                                                               : TranslateManager::Instance().defaultFont();
        EXPECT_EQ(setting->m_textTitle->font(), font) << "step " << step;
    }
    EXPECT_EQ(Setting().language, LANGUAGE_TYPE::EN);
    EXPECT_EQ(setting->m_textLanguage->text(), "English");
}

// "Сохранить в облако" on one line beside the cloud icon would shrink below half its size; it is
// broken at a space into two lines, never inside a word. A label that fits stays on one line.
TEST_F(SettingTest, ALongButtonLabelTakesTwoLinesBrokenBetweenWords) {
    auto* setting = OpenAndWait<UIPopupSetting>();
    EXPECT_EQ(setting->m_textSave->text(), T("Normal66"));  // English fits on one line
    EXPECT_EQ(setting->m_textShare->text(), T("Normal68"));
    while (Setting().language != LANGUAGE_TYPE::RU) Tap(setting->m_btnLanguage);
    for (ui::Text* label : {setting->m_textSave, setting->m_textLoad}) {
        std::string shown = label->text();
        const size_t lineBreak = shown.find('\n');
        ASSERT_NE(lineBreak, std::string::npos) << shown;
        shown[lineBreak] = ' ';
        EXPECT_EQ(shown, label == setting->m_textSave ? T("Normal66") : T("Normal67"));
        EXPECT_GT(label->ResolvedFontSize(), label->fontSize() * UIPopupSetting::kOneLineShare);
    }
    EXPECT_EQ(setting->m_textShare->text(), T("Normal68"));  // one word: never broken
}

// The two buttons of a row show their labels at one size in every language (Korean put the
// cloud load label on one line at full size beside a two-line save label), and a language with
// short labels gets the full size back.
TEST_F(SettingTest, TheButtonsOfARowShareOneLabelSize) {
    auto* setting = OpenAndWait<UIPopupSetting>();
    const float english = setting->m_textSave->ResolvedFontSize();
    for (int step = 0; step < 16; ++step) {
        SCOPED_TRACE(static_cast<int>(Setting().language));
        EXPECT_FLOAT_EQ(setting->m_textSave->ResolvedFontSize(), setting->m_textLoad->ResolvedFontSize());
        EXPECT_FLOAT_EQ(setting->m_textShare->ResolvedFontSize(), setting->m_textReview->ResolvedFontSize());
        Tap(setting->m_btnLanguage);
    }
    while (Setting().language != LANGUAGE_TYPE::EN) Tap(setting->m_btnLanguage);
    EXPECT_FLOAT_EQ(setting->m_textSave->ResolvedFontSize(), english);
}

TEST_F(SettingTest, ShareCopiesTheStoreLinkAndReviewOpensTheStorePage) {
    Clipboard::ClearRecorded();
    OpenUrl::ClearRecorded();
    auto* setting = OpenAndWait<UIPopupSetting>();
    Tap(setting->m_btnShare);
    ASSERT_FALSE(Clipboard::Recorded().empty());
    EXPECT_EQ(Clipboard::Recorded().back(), services::StoreLinks::ShareLink());
    Tap(setting->m_btnReview);
    ASSERT_FALSE(OpenUrl::Recorded().empty());
    EXPECT_EQ(OpenUrl::Recorded().back(), services::StoreLinks::GameStorePage());

    // The back key closes without a sound.
    sound.effects.clear();
    EXPECT_TRUE(UIManager::Instance().AndroidBackKey());
    ASSERT_TRUE(WaitClosed<UIPopupSetting>());
    EXPECT_EQ(sound.Count(SOUND_EFFECT_TYPE::button), 0);
}

TEST_F(SettingTest, TheVersionLineNamesTheBuild) {
    auto* setting = OpenAndWait<UIPopupSetting>();
    const BuildInfo shipped = BuildInfo::Load();
    EXPECT_TRUE(shipped.isRelease);
    EXPECT_EQ(setting->m_textVersion->text(), std::string(RunningPlatformName()) + " " + shipped.versionCode);

    struct Case {
        const char* json;
        const char* platform;
        const char* text;
        bool logged;
    };
    const Case cases[] = {
        {R"({"versionCode": "1.2.3", "isRelease": true, "buildTime": "x"})", "Android", "Android 1.2.3",
         false},
        {R"({"versionCode": "1.2.3", "isRelease": false, "buildTime": "2026-03-10 09:00"})", "Android",
         "Test(1.2.3) 2026-03-10 09:00", false},
        {R"({"versionCode": 5, "isRelease": true})", "Linux", "Test(?) ", true},  // never a release
        {R"([1, 2])", "Linux", "Test(?) ", true},
    };
    for (const Case& c : cases) {
        Log::Capture capture;
        EXPECT_EQ(BuildInfo::Parse(c.json, "BuildInfo").VersionText(c.platform), c.text) << c.json;
        EXPECT_EQ(capture.Contains("BuildInfo"), c.logged) << c.json;
    }
}

}  // namespace
}  // namespace lobby2test
