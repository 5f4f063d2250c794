// The advert facade over the local provider: loading, the rewarded overlay and its callbacks,
// muting, the no-fill path, slot listeners, and the interstitial and banner switches.
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "progression/ControllerUser.h"
#include "services/AdManager.h"
#include "services/AdOverlayView.h"
#include "services/LocalAdNetwork.h"

namespace servicestest {
namespace {

using services::LocalAdNetwork;

// What the callbacks of the game saw, in order, with the frame each ran in.
struct Calls {
    // Both lists grow together, so index i in one belongs to index i in the other; FrameOf depends
    // on that.
    std::vector<std::string> names;
    std::vector<int64_t> frames;
    // The closure copies the name but keeps a pointer to this object. Calls must therefore stay in
    // place and outlive each callback it handed out, since those can run frames after ShowReward
    // returned.
    AdManager::Action Record(std::string name) {
        return [this, name] {
            names.push_back(name);
            frames.push_back(platform::Time::frameCount());
        };
    }
    // Gives the frame of the first match, or -1 for a callback that has not run. The tests compare
    // against -1 to say "not yet".
    int64_t FrameOf(const std::string& name) const {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return frames[i];
        return -1;
    }
};

// Session and overlay are looked up anew on each use because they come and go with each advert; a
// pointer kept across a close could be stale.
class AdvertTest : public ServicesTest {
protected:
    // Starts the facade and waits until the rewarded slot has its advert.
    void StartAds(AdsSetting setting = AdsSetting::Load(), bool waitForAdvert = true) {
        // Music and effects on, so silencing shows.
        Settings().EnableBGM = true;
        Settings().EnableSFX = true;
        // The 5.0 is the rewarded countdown in seconds. The tests step 60 frames a second, so it
        // lasts about 300 frames.
        LocalAdNetwork::Get().Configure({0.5, 5.0, 3.0});
        AdManager::SetPauseGame(&Controller::User::SystemPause);  // as Controller::Init wires it
        ads().Init(setting);
        if (waitForAdvert) {
            // A fatal assertion leaves only this helper, not the test that called it, so a test
            // carries on after a failed wait here.
            ASSERT_TRUE(RunUntil([&] {
                return ads().GetRewardState(REWARD_AD_TYPE::NORMAL) == REWARD_AD_STATE::LOAD_SUCCESS;
            }));
        }
    }
    static AdManager& ads() { return AdManager::Instance(); }
    static SaveSetting& Settings() { return *Data::Setting().settingData.saveData; }
    static services::AdSession* Session() { return LocalAdNetwork::Get().session(); }
    static services::AdOverlayView* Overlay() {
        // A closed overlay may still be found under the provider's node while it is marked
        // destroyed; it counts as gone, so callers need only compare with nullptr.
        platform::Node* node = LocalAdNetwork::Get().node()->Find("AdOverlay");
        return node && !node->IsDestroyed() ? node->GetBehaviour<services::AdOverlayView>() : nullptr;
    }
    void TapClose() {
        ASSERT_NE(Overlay(), nullptr);
        // Closes through a tap on the button's centre, so a close button that ignores input, as
        // during an interstitial's countdown, is exercised too.
        Tap(Overlay()->closeButton().rect.Center());
    }
    void ShowReward(Calls& calls, const std::string& who) {
        // The arguments go open, close, reward, while in a full run the callbacks fire open,
        // reward, close.
        ads().ShowReward(REWARD_AD_TYPE::NORMAL, calls.Record(who + " open"), calls.Record(who + " close"),
                         calls.Record(who + " reward"));
    }
};

// Steps frame by frame and notes when the session itself turns opened and rewarded, then checks
// each callback against those frames. The sound is held to the advert's own frames, not to those
// of the callbacks.
TEST_F(AdvertTest, RewardAfterTheCountdownWithEveryCallbackOneFrameLaterAndTheGameSilencedMeanwhile) {
    StartAds();
    Calls calls;
    ShowReward(calls, "A");
    EXPECT_EQ(ads().GetRewardState(REWARD_AD_TYPE::NORMAL), REWARD_AD_STATE::PLAYING);

    // -1 means not seen yet. The checks for a negative value below latch the first frame on which
    // each flag is true.
    int64_t openedFrame = -1, rewardFrame = -1;
    // Six seconds, 360 frames, leave room for the opening and the 300 frames of countdown. The
    // advert then stays up, as nobody taps close.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        RunFrames(1);
        if (openedFrame < 0 && Session() && Session()->opened()) openedFrame = platform::Time::frameCount();
        if (rewardFrame < 0 && Session() && Session()->rewardEarned())
            rewardFrame = platform::Time::frameCount();
        // Checked on each frame from the opening to the end of the loop, so sound returning as
        // soon as the reward is earned would fail too.
        if (openedFrame >= 0) {
            ASSERT_TRUE(ads().IsFullScreenAdOpen());
            ASSERT_TRUE(sound.bgmMuted) << "frame " << frame;
            ASSERT_TRUE(sound.sfxMuted) << "frame " << frame;
        }
    }
    ASSERT_GE(openedFrame, 0);
    ASSERT_GE(rewardFrame, 0);
    // Five real seconds of countdown after the advert opened.
    EXPECT_NEAR(static_cast<double>(rewardFrame - openedFrame), 5 * 60, 1);
    // The callback comes exactly one frame after the session's flag: opened on frame 100 means "A
    // open" on frame 101.
    EXPECT_EQ(calls.FrameOf("A open"), openedFrame + 1);
    EXPECT_EQ(calls.FrameOf("A reward"), rewardFrame + 1);
    EXPECT_EQ(calls.FrameOf("A close"), -1);

    TapClose();
    const int64_t closedFrame = platform::Time::frameCount();
    EXPECT_FALSE(ads().IsFullScreenAdOpen());
    EXPECT_FALSE(sound.bgmMuted);  // back as the settings have it: music and effects on
    EXPECT_FALSE(sound.sfxMuted);
    // Each change holds its frame and the new muted state. The last must be an unmute in the frame
    // of the tap itself, one frame before the close callback runs.
    EXPECT_EQ(sound.bgmChanges.back(), std::make_pair(closedFrame, false));
    EXPECT_EQ(calls.FrameOf("A close"), -1);
    RunFrames(1);
    EXPECT_EQ(calls.names, (std::vector<std::string>{"A open", "A reward", "A close"}));
    EXPECT_EQ(calls.FrameOf("A close"), closedFrame + 1);
    EXPECT_EQ(Overlay(), nullptr);

    // The slot asked for its next advert when the first closed.
    EXPECT_EQ(ads().GetRewardState(REWARD_AD_TYPE::NORMAL), REWARD_AD_STATE::LOADING);
    EXPECT_TRUE(RunUntil(
        [&] { return ads().GetRewardState(REWARD_AD_TYPE::NORMAL) == REWARD_AD_STATE::LOAD_SUCCESS; }));
}

TEST_F(AdvertTest, ClosingBeforeTheCountdownRanOutGivesTheCloseWithoutTheReward) {
    StartAds();
    struct Case {
        double seconds;
        bool musicOn;  // the sound comes back as the settings have it
    };
    // Both times are below the 5 second countdown, 4.9 just short of it. They also start at
    // ShowReward, so the time the advert takes to open only widens the margin.
    for (const Case c : {Case{2.0, true}, Case{4.9, false}}) {
        SCOPED_TRACE(c.seconds);
        Settings().EnableBGM = c.musicOn;
        // The first pass used up the advert, so the second has to wait for the slot to load again.
        ASSERT_TRUE(RunUntil(
            [&] { return ads().GetRewardState(REWARD_AD_TYPE::NORMAL) == REWARD_AD_STATE::LOAD_SUCCESS; }));
        Calls calls;
        ShowReward(calls, "A");
        RunSeconds(c.seconds);
        EXPECT_TRUE(sound.bgmMuted);
        TapClose();
        // Longer than the whole countdown, so a reward still ticking after the close would show up
        // in the names.
        RunSeconds(6);
        EXPECT_EQ(calls.names, (std::vector<std::string>{"A open", "A close"}));
        // Music ends unmuted in the 2.0 case and stays muted in the 4.9 case, where the setting
        // has it off. Effects are on in both.
        EXPECT_EQ(sound.bgmMuted, !c.musicOn);
        EXPECT_FALSE(sound.sfxMuted);
    }
}

// A second call while the slot is playing replaces the callbacks that have not run yet, without
// opening another advert. What already ran for the first caller is not repeated for the second.
TEST_F(AdvertTest, OfTwoShowRewardCallsOnlyTheSecondsCallbacksRunFromThenOn) {
    struct Case {
        const char* name;
        int framesBetween;  // 0: both before the advert opened; 3: the first's open already ran
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"same frame", 0, {"B open", "B reward", "B close"}},
        {"after the open", 3, {"A open", "B reward", "B close"}},
    };
    StartAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(RunUntil(
            [&] { return ads().GetRewardState(REWARD_AD_TYPE::NORMAL) == REWARD_AD_STATE::LOAD_SUCCESS; }));
        Calls calls;
        ShowReward(calls, "A");
        // With 0 no frame passes, so A's open is still pending and B takes over all three. With 3,
        // A's open has run, and B gets just the reward and the close.
        RunFrames(c.framesBetween);
        ShowReward(calls, "B");  // the slot is playing: nothing new is shown
        // Half a second beyond the countdown, so the reward is earned before the tap.
        RunSeconds(5.5);
        TapClose();
        RunFrames(2);
        EXPECT_EQ(calls.names, c.expected);
    }
}

TEST_F(AdvertTest, WithoutFillNoAdvertIsReadyAndShowingDoesNothing) {
    struct Case {
        const char* name;
        std::function<void()> switchOff;
    };
    const Case cases[] = {
        {"command-line switch", [] { services::Options::SetCommandLine({.noAdsFill = true}); }},
        {"preference", [] { platform::PrefStore::SetInt(services::Options::kPrefAdsNoFill, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Switched off before StartAds, so the very first load already goes without fill.
        c.switchOff();
        platform::Log::Capture log;
        // No waiting here: the slot cannot reach LOAD_SUCCESS, and the wait would fail the test.
        StartAds(AdsSetting::Load(), false);
        std::vector<REWARD_AD_STATE> states;
        // The address of the list serves as the listener's owner key.
        ads().AddEventChangeRewardState(
            &states, [&](REWARD_AD_STATE s) { states.push_back(s); }, REWARD_AD_TYPE::NORMAL);
        RunSeconds(2);
        EXPECT_EQ(states,
                  (std::vector<REWARD_AD_STATE>{REWARD_AD_STATE::LOADING, REWARD_AD_STATE::LOAD_FAIL}));
        EXPECT_TRUE(log.Contains("Ads Reward NORMAL: load failed: No fill"));
        // Asking while failed starts a new load and answers its state.
        EXPECT_EQ(ads().GetRewardState(REWARD_AD_TYPE::NORMAL), REWARD_AD_STATE::LOADING);
        RunSeconds(1);
        EXPECT_EQ(states.back(), REWARD_AD_STATE::LOAD_FAIL);

        Calls calls;
        ShowReward(calls, "A");
        RunSeconds(2);
        EXPECT_TRUE(calls.names.empty());
        EXPECT_EQ(Overlay(), nullptr);
        // No advert opened, so the music was neither muted nor restored.
        EXPECT_TRUE(sound.bgmChanges.empty());

        // Fill back on: the next load (started by asking while failed) brings an advert.
        services::Options::SetCommandLine({});
        // Both switches are undone whichever case set one, so the next case starts with fill on.
        platform::PrefStore::DeleteKey(services::Options::kPrefAdsNoFill);
        // Polling drives the retry: GetRewardState on a failed slot starts a new load, so no
        // explicit load call is needed.
        EXPECT_TRUE(RunUntil(
            [&] { return ads().GetRewardState(REWARD_AD_TYPE::NORMAL) == REWARD_AD_STATE::LOAD_SUCCESS; }));
    }
}

TEST_F(AdvertTest, RemovingOneScreensStateListenerLeavesTheOthers) {
    StartAds(AdsSetting::Load(), false);
    std::vector<REWARD_AD_STATE> first, second;
    // Only the addresses matter; they are two distinct owner keys for the same slot.
    int firstOwner = 0, secondOwner = 0;
    ads().AddEventChangeRewardState(
        &firstOwner, [&](REWARD_AD_STATE s) { first.push_back(s); }, REWARD_AD_TYPE::NORMAL);
    ads().AddEventChangeRewardState(
        &secondOwner, [&](REWARD_AD_STATE s) { second.push_back(s); }, REWARD_AD_TYPE::NORMAL);
    ASSERT_TRUE(RunUntil(
        [&] { return ads().GetRewardState(REWARD_AD_TYPE::NORMAL) == REWARD_AD_STATE::LOAD_SUCCESS; }));
    EXPECT_EQ(first, (std::vector<REWARD_AD_STATE>{REWARD_AD_STATE::LOADING, REWARD_AD_STATE::LOAD_SUCCESS}));

    ads().RemoveEventChangeRewardState(&firstOwner, REWARD_AD_TYPE::NORMAL);
    Calls calls;
    ShowReward(calls, "A");
    // ShowReward changes the state within the call, so no frame has to run: the second listener
    // hears PLAYING while the first stays at its two entries.
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(second.back(), REWARD_AD_STATE::PLAYING);
}

TEST_F(AdvertTest, InterstitialsRunBothCallbacksAtOnceAndShowNothingUnlessSwitchedOn) {
    StartAds();
    // StartAds waits for the rewarded slot only; the interstitial slot needs its own wait.
    ASSERT_TRUE(RunUntil([&] {
        return ads().GetInsterstitialState(INTERSTITIAL_TYPE::NORMAL) == INTERSTITIAL_STATE::LOAD_SUCCESS;
    }));
    Calls calls;
    ads().ShowInterstitial(INTERSTITIAL_TYPE::NORMAL, calls.Record("open"), calls.Record("close"));
    // Checked before any frame runs, so both callbacks must have run inside ShowInterstitial. A
    // game waiting for the close goes on at once.
    EXPECT_EQ(calls.names, (std::vector<std::string>{"open", "close"}));
    RunFrames(2);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(sound.bgmChanges.empty());
}

TEST_F(AdvertTest, ASwitchedOnInterstitialClosesOnlyAfterItsCountdownAndGrantsNothing) {
    AdsSetting setting = AdsSetting::Load();
    setting.IsShowInterstitial = true;
    StartAds(setting);
    ASSERT_TRUE(RunUntil([&] {
        return ads().GetInsterstitialState(INTERSTITIAL_TYPE::NORMAL) == INTERSTITIAL_STATE::LOAD_SUCCESS;
    }));
    Calls calls;
    ads().ShowInterstitial(INTERSTITIAL_TYPE::NORMAL, calls.Record("open"), calls.Record("close"));
    // Unlike the switched-off path, nothing runs inside the call; the open callback waits for the
    // advert.
    EXPECT_TRUE(calls.names.empty());
    RunSeconds(1);
    EXPECT_EQ(calls.names, (std::vector<std::string>{"open"}));
    EXPECT_TRUE(sound.bgmMuted);
    TapClose();  // too early: ignored
    RunFrames(2);
    EXPECT_NE(Overlay(), nullptr);
    // Brings the total to about 3.5 seconds, after which the same tap closes the advert.
    RunSeconds(2.5);
    TapClose();
    RunFrames(2);
    EXPECT_EQ(calls.names, (std::vector<std::string>{"open", "close"}));
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(sound.bgmMuted);
}

TEST_F(AdvertTest, AnAdvertThatCannotOpenRunsItsCloseCallbackAndLoadsAgain) {
    AdsSetting setting = AdsSetting::Load();
    setting.IsShowInterstitial = true;
    StartAds(setting);
    ASSERT_TRUE(RunUntil([&] {
        return ads().GetInsterstitialState(INTERSTITIAL_TYPE::NORMAL) == INTERSTITIAL_STATE::LOAD_SUCCESS;
    }));
    Calls reward, interstitial;
    // The rewarded advert goes first and takes the screen.
    ShowReward(reward, "R");
    RunFrames(2);
    // One full-screen advert at a time: the interstitial fails to open.
    ads().ShowInterstitial(INTERSTITIAL_TYPE::NORMAL, interstitial.Record("open"),
                           interstitial.Record("close"));
    RunFrames(3);
    // No open, yet the close still runs, so a caller that resumes the game on close is not left
    // hanging.
    EXPECT_EQ(interstitial.names, (std::vector<std::string>{"close"}));
    EXPECT_TRUE(sound.bgmMuted);  // the rewarded advert is still on screen
    EXPECT_EQ(ads().GetInsterstitialState(INTERSTITIAL_TYPE::NORMAL), INTERSTITIAL_STATE::LOADING);
    // With the five frames already run this passes the whole rewarded countdown; the failed
    // interstitial must not have disturbed it.
    RunSeconds(5);
    TapClose();
    RunFrames(1);
    EXPECT_EQ(reward.names, (std::vector<std::string>{"R open", "R reward", "R close"}));
}

TEST_F(AdvertTest, TheBannerStripAppearsOnlyWhenSwitchedOn) {
    for (bool showBanner : {false, true}) {
        SCOPED_TRACE(showBanner);
        // Clears the world between passes, so the second pass does not find nodes of the first.
        platform::World::Reset();
        AdsSetting setting = AdsSetting::Load();
        setting.IsShowBanner = showBanner;
        StartAds(setting);
        // The banner loads in both passes; the switch decides only whether ShowBanner puts it on
        // screen.
        ASSERT_TRUE(RunUntil(
            [&] { return ads().GetBannerState(BANNER_TYPE::NORMAL) == BANNER_STATE::LOAD_SUCCESS; }));
        ads().ShowBanner(BANNER_TYPE::NORMAL);
        RunFrames(1);
        EXPECT_EQ(LocalAdNetwork::Get().IsBannerShown(), showBanner);
        EXPECT_EQ(backend().FindTexts("Advertisement").empty(), !showBanner);
        // Also called in the pass where no banner was shown, where it has to change nothing.
        ads().HideBanner(BANNER_TYPE::NORMAL);
        RunFrames(1);
        EXPECT_FALSE(LocalAdNetwork::Get().IsBannerShown());
    }
}

TEST_F(AdvertTest, TheOverlayCoversTheScreenWithTheCardCountdownAndCloseButton) {
    StartAds();
    Calls calls;
    ShowReward(calls, "A");
    RunFrames(2);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_FALSE(backend().FindTexts("Advertisement").empty());
    EXPECT_FALSE(backend().FindTexts("Tracks").empty());
    // Two frames after ShowReward the countdown still reads its full 5 seconds.
    EXPECT_FALSE(backend().FindTexts("Reward in 5 s").empty());
    EXPECT_FALSE(backend().FindTexts("Close").empty());
    // The dim covers the whole screen and the close button lies on it.
    auto dims = backend().Find([](const platform::DrawItem& item) { return item.nodeName == "Dim"; });
    ASSERT_EQ(dims.size(), 1u);
    EXPECT_EQ(dims[0]->Bounds().Size(), (platform::Vec2{540, 960}));
    EXPECT_TRUE(dims[0]->Bounds().Contains(Overlay()->closeButton().rect.Center()));
    RunSeconds(5);
    EXPECT_FALSE(backend().FindTexts("Reward earned!").empty());
}

TEST(AdsSettingTest, AMalformedSettingIsLoggedAndConfiguresNoUnit) {
    // In turn: a list instead of an object, a number for the unit list, a string for a flag, and
    // text that is not JSON.
    const char* cases[] = {"[1, 2]", "{\"rewardID\": 5}", "{\"IsTestAds\": \"yes\"}", "{not json"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        platform::Log::Capture log;
        const AdsSetting setting = AdsSetting::Parse(text, "AdsSetting");
        EXPECT_TRUE(setting.rewardID.empty());
        EXPECT_TRUE(log.Contains("AdsSetting: "));
    }
    const AdsSetting shipped = AdsSetting::Load();
    // The shipped setting has one rewarded unit with banner and interstitial off, which is why the
    // tests above switch those on in their own copy.
    ASSERT_EQ(shipped.rewardID.size(), 1u);
    EXPECT_FALSE(shipped.rewardID[0].GetID().empty());
    EXPECT_FALSE(shipped.IsShowBanner);
    EXPECT_FALSE(shipped.IsShowInterstitial);
}

}  // namespace
}  // namespace servicestest
