// The full-screen service screens over a game screen: while the advert overlay or the
// game-service screen is open no touch reaches the screen beneath, the back key goes to them
// (the advert's close button, the game-service screen's close), and their texts follow the
// player's language.
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "services/AdManager.h"
#include "services/AdOverlayView.h"
#include "services/GameServiceLocal.h"
#include "services/GameServiceScreen.h"
#include "services/LocalAdNetwork.h"
#include "services/ScreenWidgets.h"
#include "services/ServiceTexts.h"
#include "shell/TranslateManager.h"

namespace servicestest {
namespace {

using services::LocalAdNetwork;

// A button covering the whole game screen counts the taps that get through, so a service screen
// that lets a touch slip shows up as a higher gameTaps. Adverts are loaded and shown through
// AdManager, while their session and overlay are read from LocalAdNetwork. HandleBackKey returns
// true when a service screen took the key, even if nothing closed, and false when the key is left
// to the game.
class ServiceScreenInputTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        LoadGameState();
        // A game screen under everything: one button over the whole screen, as a popup's
        // backdrop or the round's touch area would be.
        platform::Node* canvas = platform::ui::MakeCanvas("GameScreen", 100);
        auto* image = platform::ui::MakeStretch("Everything", canvas)->AddBehaviour<platform::ui::Image>();
        auto* button = image->node()->AddBehaviour<platform::ui::Button>();
        button->onClick.Subscribe(this, [this] { ++gameTaps; });
        RunFrames(1);
    }
    void TearDown() override {
        // The base TearDown does not touch the translations, so a language set by one test would
        // carry over to the next.
        TranslateManager::Reset();
        ServicesTest::TearDown();
    }

    void OpenAdvert(AdsSetting setting = AdsSetting::Load()) {
        // The timings go in before Init, which starts the loading.
        LocalAdNetwork::Get().Configure({0.1, 5.0, 3.0});
        AdManager::Instance().Init(setting);
        // Waits up to the default 600 frames, 10 seconds at 60 frames a second, because an advert
        // can be shown only once it has loaded.
        ASSERT_TRUE(RunUntil([] {
            return AdManager::Instance().GetRewardState(REWARD_AD_TYPE::NORMAL) ==
                   REWARD_AD_STATE::LOAD_SUCCESS;
        }));
        AdManager::Instance().ShowReward(
            REWARD_AD_TYPE::NORMAL, [] {}, [this] { ++closes; }, [this] { ++rewards; });
        // There may be no session yet in the first frames, so the pointer is tested before it is
        // used.
        ASSERT_TRUE(RunUntil([] { return Session() && Session()->opened(); }));
    }
    static services::AdSession* Session() { return LocalAdNetwork::Get().session(); }
    static services::AdOverlayView* Overlay() {
        platform::Node* node = LocalAdNetwork::Get().node()->Find("AdOverlay");
        // A node already marked for destruction can still be found by name, so it counts as no
        // overlay.
        return node && !node->IsDestroyed() ? node->GetBehaviour<services::AdOverlayView>() : nullptr;
    }
    static GameServiceLocal& Local() {
        return dynamic_cast<GameServiceLocal&>(GameServiceManager::Instance());
    }

    int gameTaps = 0;
    int closes = 0;
    int rewards = 0;
};

TEST_F(ServiceScreenInputTest, WithoutAServiceScreenTapsReachTheGameAndTheBackKeyIsTheGames) {
    // The middle of the 540 by 960 screen.
    Tap({270, 480});
    EXPECT_EQ(gameTaps, 1);
    EXPECT_FALSE(services::Widgets::HandleBackKey());
}

TEST_F(ServiceScreenInputTest, AnAdvertTakesEveryTouchAndItsBackKeyDoesWhatTheCloseButtonDoes) {
    OpenAdvert();
    ASSERT_NE(Overlay(), nullptr);
    // The middle and two points near opposite corners, all away from the close button.
    for (platform::Vec2 point : {platform::Vec2{270, 480}, platform::Vec2{20, 20}, platform::Vec2{520, 940}})
        Tap(point);
    EXPECT_EQ(gameTaps, 0) << "nothing beneath the advert reacts";
    EXPECT_TRUE(Session()->opened()) << "taps beside the close button close nothing";

    // A rewarded advert may be closed at any time: the back key closes it early, without the reward.
    EXPECT_TRUE(services::Widgets::HandleBackKey());
    // The key only starts the closing; the advert goes away over the following frames.
    ASSERT_TRUE(RunUntil([] { return !LocalAdNetwork::Get().IsShowingFullScreen(); }));
    RunFrames(2);
    // The close callback also runs when the advert ends early, which is why the reward has a
    // counter of its own.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(services::Widgets::HandleBackKey()) << "the closed advert no longer takes the key";
    Tap({270, 480});
    EXPECT_EQ(gameTaps, 1);
}

TEST_F(ServiceScreenInputTest, AnInterstitialIgnoresTheBackKeyUntilItMayBeClosed) {
    AdsSetting setting = AdsSetting::Load();
    // Switched on explicitly so that the test does not depend on the loaded setting.
    setting.IsShowInterstitial = true;
    LocalAdNetwork::Get().Configure({0.1, 5.0, 3.0});
    AdManager::Instance().Init(setting);
    ASSERT_TRUE(RunUntil([] {
        return AdManager::Instance().GetInsterstitialState(INTERSTITIAL_TYPE::NORMAL) ==
               INTERSTITIAL_STATE::LOAD_SUCCESS;
    }));
    AdManager::Instance().ShowInterstitial(INTERSTITIAL_TYPE::NORMAL, {}, [this] { ++closes; });
    ASSERT_TRUE(RunUntil([] { return Session() && Session()->opened(); }));
    EXPECT_TRUE(services::Widgets::HandleBackKey()) << "taken, so the game does not act on it";
    RunFrames(2);
    EXPECT_TRUE(LocalAdNetwork::Get().IsShowingFullScreen()) << "the countdown still runs";
    // 3.1 seconds are 186 frames, just past the 180 of the 3.0 second countdown configured above.
    RunSeconds(3.1);
    EXPECT_TRUE(services::Widgets::HandleBackKey());
    ASSERT_TRUE(RunUntil([] { return !LocalAdNetwork::Get().IsShowingFullScreen(); }));
    RunFrames(2);
    EXPECT_EQ(closes, 1);
    // No taps are sent in this test, so a count here would mean that the back key had pressed the
    // game's button.
    EXPECT_EQ(gameTaps, 0);
}

TEST_F(ServiceScreenInputTest, TheGameServiceScreenTakesEveryTouchAndTheBackKeyClosesIt) {
    // The shared SetUp does not start the game service, so this test does it before using Local.
    GameServiceManager::Init();
    Local().ShowLeaderboard();
    RunFrames(1);
    ASSERT_NE(Local().screen(), nullptr);
    Tap({270, 480});
    Tap({20, 940});
    EXPECT_EQ(gameTaps, 0);
    // Taps away from the close button leave the screen open.
    EXPECT_NE(Local().screen(), nullptr);

    EXPECT_TRUE(services::Widgets::HandleBackKey());
    // The screen is gone only after another frame.
    RunFrames(1);
    EXPECT_EQ(Local().screen(), nullptr);
    Tap({270, 480});
    EXPECT_EQ(gameTaps, 1);
}

TEST_F(ServiceScreenInputTest, TheServiceScreensSpeakThePlayersLanguage) {
    TranslateManager::Instance().Init();
    // The language is chosen before the advert opens, so its texts are Korean from the start.
    TranslateManager::Instance().SetLanguageData(LANGUAGE_TYPE::KO);
    OpenAdvert();
    RunFrames(1);
    const auto expect = [this](std::string_view key) {
        const std::string text = TranslateManager::Instance().GetTranslateText(key);
        // Checked first because a missing translation that fell back to English would still be
        // found on the screen and prove nothing.
        EXPECT_NE(text, services::Texts::English(key)) << key;
        EXPECT_FALSE(backend().FindTexts(text).empty()) << key << ": " << text;
    };
    for (std::string_view key : {services::Texts::kAdTitle, services::Texts::kTracks,
                                 services::Texts::kAdTagline, services::Texts::kClose})
        expect(key);
    // Runs past the 5.0 seconds configured in OpenAdvert, after which the overlay shows that the
    // reward is ready.
    RunSeconds(5.1);
    expect(services::Texts::kAdRewardReady);
}

}  // namespace
}  // namespace servicestest
