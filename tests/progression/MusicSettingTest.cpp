// Music tracks, game-service achievements, settings, consent checks and the cloud copy.
#include <algorithm>

#include "ProgressionFixture.h"
#include "platform/Log.h"
#include "progression/ControllerAchievement.h"
#include "progression/ControllerMusic.h"
#include "progression/ControllerSetting.h"
#include "progression/ControllerUser.h"

namespace progressiontest {
namespace {

// Checks music tracks, start-up achievements, settings, consent and the cloud copy through their
// controllers. SetUp runs Controller::Init on the fixture's save, so the tests begin after the
// start-up bookkeeping, with track 0 selected. Calls change the shared save, and their outward
// effects are read from the recorded sound, translate and events members. Several tests arrange a
// save state by hand and then run a start-up step again to see how it reacts.
class MusicSettingTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        Controller::Init();
    }
    // Tracks: 0 owned from the start, 1 at level 10 (300 gems), 2 at 20 (500), 3 at 30 (800).
    static MusicData& Track(int index) { return *Data::Music().GetMusicData(index); }
    static LOCK_STATE TrackState(int index) { return Track(index).saveData->state; }
    // Turns the queue of newly opened tracks into indices, keeping its order so that tests can
    // compare it as a plain list.
    static std::vector<int> Queued() {
        std::vector<int> indices;
        for (const MusicData* track : Data::Music().listOpenMusic) indices.push_back(track->index);
        return indices;
    }
};

TEST_F(MusicSettingTest, ClearingALevelOpensTheTracksItReachesOnce) {
    CompleteLevelsUpTo(19);
    Track(1).saveData->state = LOCK_STATE::OPEN;
    // Level 20 reaches the tracks at 10 and 20. Track 1 is already OPEN, so the queue receives
    // just track 2, the one that goes from CLOSE to OPEN here.
    Controller::Music::ClearLevel(20);
    EXPECT_EQ(TrackState(1), LOCK_STATE::OPEN);
    EXPECT_EQ(TrackState(2), LOCK_STATE::OPEN);
    EXPECT_EQ(TrackState(3), LOCK_STATE::CLOSE);
    EXPECT_EQ(Queued(), std::vector<int>{2}) << "the track opened before is not announced again";
    EXPECT_TRUE(Data::Music().enableAlert);
}

TEST_F(MusicSettingTest, ReplayingAnEarlyLevelOpensTracksUpToTheLastClearedLevel) {
    CompleteLevelsUpTo(25);
    // The higher of the given level and the last cleared one counts. With 25 cleared, replaying 5
    // still opens the tracks at 10 and 20, but not the one at 30.
    Controller::Music::ClearLevel(5);
    EXPECT_EQ(Queued(), (std::vector<int>{1, 2}));
    EXPECT_EQ(TrackState(3), LOCK_STATE::CLOSE);
}

TEST_F(MusicSettingTest, BuyingATrackWithExactlyItsPriceOwnsSelectsAndPlaysIt) {
    Track(2).saveData->state = LOCK_STATE::OPEN;
    // One gem short: the refusal must leave both the gems and the OPEN state as they were.
    User().gem = 499;
    EXPECT_FALSE(Controller::Music::OpenMusic(Track(2)));
    EXPECT_EQ(TrackState(2), LOCK_STATE::OPEN);
    EXPECT_EQ(User().gem, 499);

    User().gem = 500;
    EXPECT_TRUE(Controller::Music::OpenMusic(Track(2)));
    EXPECT_EQ(User().gem, 0);
    EXPECT_EQ(TrackState(2), LOCK_STATE::COMPLETE);
    EXPECT_EQ(User().selectMusic, 2);
    EXPECT_EQ(sound.played, std::vector<SOUND_BGM_TYPE>{SOUND_BGM_TYPE::guitar_bgm3});
    // The exact list also shows that the refused attempt at 499 gems reported no spending.
    EXPECT_EQ(events, std::vector<std::string>{"UseGem music_2"});

    EXPECT_FALSE(Controller::Music::OpenMusic(Track(3))) << "a closed track cannot be bought";
    EXPECT_FALSE(Controller::Music::OpenMusic(Track(2))) << "an owned track is not bought twice";
}

TEST_F(MusicSettingTest, SelectingTheSelectedTrackDoesNotRestartIt) {
    ASSERT_EQ(User().selectMusic, 0);
    EXPECT_FALSE(Controller::Music::SelectMusic(Track(0)));
    EXPECT_FALSE(Controller::Music::SelectMusic(Track(1))) << "not owned";
    // The list covers SetUp as well, so starting up with an owned selection has not requested a
    // track either.
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(MusicSettingTest, ASelectionThatNamesNoOwnedTrackFallsBackToTheFirstOwned) {
    User().selectMusic = 3;  // closed
    // Init checks the saved selection against ownership, stores the replacement and plays it once.
    Controller::Music::Init();
    EXPECT_EQ(User().selectMusic, 0);
    EXPECT_EQ(sound.played, std::vector<SOUND_BGM_TYPE>{SOUND_BGM_TYPE::guitar_bgm1});
}

TEST_F(MusicSettingTest, StartUpReportsEveryAchievementUpToTheLastClearedLevel) {
    // Achievement rows at levels 10, 50 and 100.
    CompleteLevelsUpTo(60);
    // SetUp has already run Init once, and this drops whatever was recorded before the start-up
    // under test.
    events.clear();
    Controller::Init();
    std::vector<std::string> reported;
    // Start-up may report other things too, so the achievement lines are picked out before
    // comparing. With 60 levels cleared, the rows at 10 and 50 qualify and the one at 100 does
    // not.
    std::copy_if(events.begin(), events.end(), std::back_inserter(reported),
                 [](const std::string& line) { return line.starts_with("Achievement"); });
    EXPECT_EQ(reported, (std::vector<std::string>{"Achievement ach.level10", "Achievement ach.level50"}));
}

TEST_F(MusicSettingTest, LanguageStepsThroughAllSixteenAndWraps) {
    Data::Setting().settingData.saveData->language = LANGUAGE_TYPE::EN;
    std::vector<bool> fontFlagDuringNotify;
    // The listener samples changeFont while the notification runs. The flag has to be true at that
    // moment for every change and false again once ChangeLanguage returns.
    Controller::Setting::m_eventChangeLanguage.Subscribe(
        [&] { fontFlagDuringNotify.push_back(translate.changeFont); });

    // Fifteen steps from EN end at TR, and the sixteenth wraps to EN. The first step leads to KO,
    // so EN sits between TR and KO in the cycle.
    for (int i = 0; i < 15; ++i) Controller::Setting::ChangeLanguage();
    EXPECT_EQ(Data::Setting().settingData.saveData->language, LANGUAGE_TYPE::TR);
    Controller::Setting::ChangeLanguage();
    EXPECT_EQ(Data::Setting().settingData.saveData->language, LANGUAGE_TYPE::EN);

    ASSERT_EQ(translate.languages.size(), 16u);
    EXPECT_EQ(translate.languages.front(), LANGUAGE_TYPE::KO);
    EXPECT_EQ(translate.languages.back(), LANGUAGE_TYPE::EN);
    EXPECT_EQ(fontFlagDuringNotify, std::vector<bool>(16, true));
    EXPECT_FALSE(translate.changeFont);
}

TEST_F(MusicSettingTest, SoundSwitchesMuteAndAdvertPauseRestoresThem) {
    SaveSetting& setting = *Data::Setting().settingData.saveData;
    ASSERT_FALSE(setting.EnableBGM);  // a new player: music off, effects on
    ASSERT_TRUE(setting.EnableSFX);

    Controller::Setting::ChangeBGM();
    EXPECT_TRUE(setting.EnableBGM);
    EXPECT_FALSE(sound.bgmMuted);
    Controller::Setting::ChangeSFX();
    EXPECT_FALSE(setting.EnableSFX);
    EXPECT_TRUE(sound.sfxMuted);

    // Pausing mutes both channels without touching the saved switches. Resuming reads those
    // switches, which is why music returns and effects do not.
    Controller::User::SystemPause(true);
    EXPECT_TRUE(sound.bgmMuted);
    EXPECT_TRUE(sound.sfxMuted);
    Controller::User::SystemPause(false);
    EXPECT_FALSE(sound.bgmMuted) << "music back on, as set";
    EXPECT_TRUE(sound.sfxMuted) << "effects stay off, as set";

    Controller::Setting::ChangePush();
    EXPECT_TRUE(setting.EnablePush);
}

TEST_F(MusicSettingTest, ConsentIsAskedInItsRegionUntilAgreed) {
    struct Case {
        const char* country;
        int termKR, termEU;
        bool kr, eu;
    };
    const Case cases[] = {
        {"KR", 0, 0, true, false}, {"kr", 0, 0, true, false},  {"KR", 1, 0, false, false},
        {"DE", 0, 0, false, true}, {"GB", 0, 1, false, false}, {"US", 0, 0, false, false},
        {"", 0, 0, false, false},
    };
    // Each question needs its region and a zero flag. The country code is matched regardless of
    // case, DE and GB both belong to the EU group, and US or an empty code asks nothing.
    for (const Case& c : cases) {
        NativeManager::SetImplementation(std::make_unique<FixedCountry>(c.country));
        // Both flags are written for every row, because stored preferences would otherwise carry
        // over from the row before.
        platform::PrefStore::SetInt("TermKR", c.termKR);
        platform::PrefStore::SetInt("TermEU", c.termEU);
        EXPECT_EQ(Controller::User::IsCheckKRTerm(), c.kr) << c.country;
        EXPECT_EQ(Controller::User::IsCheckEUTerm(), c.eu) << c.country;
    }
}

TEST_F(MusicSettingTest, CloudCopyReplacesTheProgressAndRunsTheStartUpBookkeeping) {
    CompleteLevelsUpTo(8);
    User().gem = 120;
    User().prevGem = 30;
    const std::vector<uint8_t> blob = Controller::Setting::SaveCloudData();
    ASSERT_FALSE(blob.empty());

    // The progress now has more levels and fewer gems than the copy, so a merge that kept the
    // higher values would end past level 9. The copy has to replace it whole.
    CompleteLevelsUpTo(40);
    User().gem = 5;
    User().prevGem = 0;
    ASSERT_TRUE(Controller::Setting::LoadCloudData(blob));
    // The copy holds 120 gems plus 30 pending. Loading runs the bookkeeping, which pays the
    // pending gems out once and sets prevGem to 0.
    EXPECT_EQ(User().gem, 150) << "the copy's pending gems are delivered by the bookkeeping";
    EXPECT_EQ(User().prevGem, 0);
    EXPECT_EQ(Data::Level().GetLastOpenLevelData()->level, 9);

    platform::Log::Capture capture;
    // Three bytes are no valid copy. The load has to fail before it replaces anything, so the gems
    // and the open level stay as the good copy left them.
    EXPECT_FALSE(Controller::Setting::LoadCloudData({1, 2, 3}));
    EXPECT_EQ(User().gem, 150);
    EXPECT_EQ(Data::Level().GetLastOpenLevelData()->level, 9);
}

}  // namespace
}  // namespace progressiontest
