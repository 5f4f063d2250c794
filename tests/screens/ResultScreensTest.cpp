// The result popup on its own, over results the progression has booked: which stars and gems
// animate, where the piggy bank ends, the level-clear bonus, the review prompt and the ways on.
#include "ScreensFixture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ControllerCoinPig.h"
#include "progression/ControllerSetting.h"
#include "screens/round/UICoinPig.h"
#include "screens/round/UIPopupResult.h"
#include "screens/round/UIResultParts.h"
#include "tables/EnumText.h"

namespace screenstest {
namespace {

// A result is staged without playing a round: Booked writes the round state, the level's stars and
// the piggy bank's coins, and the popup then builds its show from them. Booking therefore comes
// before opening. OpenResult returns once the popup is open and its effects have ended, so a test
// reads the final state; the replay test opens the popup itself to see the state before the
// animation. Sound counts tell how many stars, gems or gauge fills were animated.
class ResultScreensTest : public ScreensTest {
protected:
    // A finished round of `level` as the round leaves it: the stars before and now, the coins the
    // piggy bank held before and holds now.
    static void Booked(int level, GAME_STATE state, int prevStars, int stars, bool firstClear, int prevCoin,
                       int coin) {
        auto& round = Data::Ingame();
        round.level = level;
        round.m_state = state;
        round.isFirstClearMap = firstClear;
        LevelData* data = Data::Level().GetLevelData(level);
        // The earlier count and the saved one together decide what is animated: on a clear, 1
        // before and 3 now leaves two stars to land.
        data->prevStarCount = prevStars;
        data->saveData->star = stars;
        // A failed round leaves the level's lock state as it was.
        if (state == GAME_STATE::CLEAR) data->saveData->state = LOCK_STATE::COMPLETE;
        // The pig shows this amount first and ends on the saved coin written below, for example
        // from 20 to 30.
        Controller::CoinPig::SetPrevCoin(prevCoin);
        Data::CoinPig().coinPigData.m_saveData->coin = coin;
    }
    // The checks are EXPECT and not ASSERT because a fatal gtest assertion can be used just in a
    // function that returns void.
    UIPopupResult* OpenResult() {
        Frames(6);  // the sound manager drops an effect asked for within 0.05 s of the clock's start
        auto* result = UIManager::Instance().OpenPopup<UIPopupResult>();
        EXPECT_TRUE(RunUntilOpen("UIPopupResult"));
        EXPECT_TRUE(RunUntil([result] { return !result->isEffecting(); }, 8));
        return result;
    }
    // WAIT_EFFECT is what a star that is held reports, both before the show and after it has
    // ended; DISABLE is a dark one.
    static std::vector<UIResultStar::STAR_STATE> Stars(const UIPopupResult* result) {
        std::vector<UIResultStar::STAR_STATE> states;
        for (UIResultStar* star : result->m_arrayUIStars) states.push_back(star->state());
        return states;
    }
};

using STAR = UIResultStar::STAR_STATE;

TEST_F(ResultScreensTest, AReplayThatEarnsTheSecondAndThirdStarsAnimatesTwoStarsAndTwoGems) {
    Booked(4, GAME_STATE::CLEAR, 1, 3, false, 20, 30);
    // The same wait for the sound manager as in OpenResult, which is not used here because it
    // would return after the animation.
    Frames(6);
    UIPopupResult* result = UIManager::Instance().OpenPopup<UIPopupResult>();
    // The star held from before is lit at once, and the two new ones stay dark until they land.
    EXPECT_EQ(Stars(result), (std::vector<STAR>{STAR::WAIT_EFFECT, STAR::DISABLE, STAR::DISABLE}));
    EXPECT_EQ(result->m_coinPig->shownCoin(), 20) << "the pig starts from the coins before";
    ASSERT_TRUE(RunUntilOpen("UIPopupResult"));
    ASSERT_TRUE(RunUntil([&] { return !result->isEffecting(); }, 8));
    for (UIPigGemEffect* gem : result->m_arrayGems) EXPECT_FALSE(gem->node()->activeSelf());
    EXPECT_EQ(Stars(result), (std::vector<STAR>{STAR::WAIT_EFFECT, STAR::WAIT_EFFECT, STAR::WAIT_EFFECT}));
    // 3 stars now less 1 before gives two landings, each with a gem.
    EXPECT_EQ(Sounds(SOUND_EFFECT_TYPE::starLanding), 2);
    EXPECT_EQ(Sounds(SOUND_EFFECT_TYPE::gemstoneLanding), 2);
    EXPECT_EQ(result->m_coinPig->shownCoin(), 30) << "it ends on the saved coins";
    EXPECT_EQ(Sounds(SOUND_EFFECT_TYPE::levelClearRewardGage), 0) << "not a first clear: no bonus animation";
}

TEST_F(ResultScreensTest, AFailedLevelShowsTheStarsHeldAndTheSavedCoinsWithoutAnimation) {
    Booked(4, GAME_STATE::DIE, 0, 2, false, 10, 25);
    UIPopupResult* result = OpenResult();
    // The stars went from 0 to 2, yet with the state DIE both are lit at once and no landing is
    // heard.
    EXPECT_EQ(Stars(result), (std::vector<STAR>{STAR::WAIT_EFFECT, STAR::WAIT_EFFECT, STAR::DISABLE}));
    EXPECT_EQ(result->m_coinPig->shownCoin(), 25);
    EXPECT_EQ(Sounds(SOUND_EFFECT_TYPE::starLanding), 0);
    EXPECT_EQ(Sounds(SOUND_EFFECT_TYPE::failed), 1);
}

TEST_F(ResultScreensTest, TheFifthFirstClearFillsTheBonusGaugeAndItsButtonPaysOnlyThen) {
    User().clearLevel = 4;
    Booked(4, GAME_STATE::CLEAR, 0, 1, true, 0, 5);
    UIPopupResult* result = OpenResult();
    UIResultLevelBonus* bonus = result->m_levelBonus;
    EXPECT_FALSE(bonus->m_objLevelBonusAlert->activeSelf());
    Press("UIPopupResult/Body/m_levelBonus/m_btnLevelClearBonus");
    // The button can be pressed at four clears, but it must leave both the paid count and the
    // pending gems alone.
    EXPECT_EQ(User().rewardClearLevel, 0) << "four counted clears pay nothing";
    EXPECT_EQ(User().prevGem, 0);

    UIManager::Instance().ClosePopup(result);
    User().clearLevel = 5;
    Booked(5, GAME_STATE::CLEAR, 0, 1, true, 5, 10);
    result = OpenResult();
    // The count runs over both openings, one fill for each.
    EXPECT_EQ(Sounds(SOUND_EFFECT_TYPE::levelClearRewardGage), 2) << "both first clears animated the gauge";
    EXPECT_TRUE(bonus->m_objLevelBonusAlert->activeSelf());
    EXPECT_TRUE(bonus->m_objLebelBonusLight->activeSelf());
    Press("UIPopupResult/Body/m_levelBonus/m_btnLevelClearBonus");
    EXPECT_EQ(User().rewardClearLevel, 1);
    // The reward goes to prevGem, so a check on the gem balance would not see it here.
    EXPECT_EQ(User().prevGem, 20) << "the bonus waits as pending gems for the reward screen";
    EXPECT_FALSE(bonus->m_objLevelBonusAlert->activeSelf()) << "the gauge starts over";
}

// Clears past a full gauge: it reads full, with the waiting rewards counted beside it ("Level 29/5"
// was shown before).
TEST_F(ResultScreensTest, TheBonusGaugeReadsCappedWithTheWaitingRewardsBesideIt) {
    // The gauge stops at 5 and the multiplier is the number of whole fives, shown from two up: 7
    // holds one, so it reads 5/5 alone, and 29 holds five with 4 left over, so it reads 5/5 x5.
    const std::string level = TranslateManager::Instance().GetTranslateText("Normal23");
    for (auto [count, expected] :
         {std::pair{0, "0/5"}, {3, "3/5"}, {5, "5/5"}, {7, "5/5"}, {10, "5/5  x2"}, {29, "5/5  x5"}})
        EXPECT_EQ(UIResultLevelBonus::GaugeText(count), level + " " + expected) << count;
}

TEST_F(ResultScreensTest, TheReviewPromptFollowsTheFirstClearSequenceAfterLevelFifteenOnce) {
    // Booked completes just the level it is given, here 16, so level 15 is marked by hand.
    LevelSave(15).state = LOCK_STATE::COMPLETE;
    Booked(16, GAME_STATE::CLEAR, 0, 1, false, 0, 5);
    UIPopupResult* result = OpenResult();
    EXPECT_NE(Open("UIPopupReview"), nullptr);
    // The flag is set as soon as the prompt is up, before a button is pressed, so choosing Later
    // uses up the offer too.
    EXPECT_TRUE(Data::User().userData.saveLocalData->isShowReviewPopup);
    ASSERT_TRUE(RunUntilOpen("UIPopupReview"));
    Press("UIPopupReview/Body/m_btnLater");
    ASSERT_TRUE(RunUntilClosed("UIPopupReview"));
    UIManager::Instance().ClosePopup(result);
    // The same booked result is shown again; what has changed for the prompt is the saved flag.
    OpenResult();
    EXPECT_EQ(Open("UIPopupReview"), nullptr) << "offered once per save";
}

TEST_F(ResultScreensTest, NextOnTheLastLevelKeepsTheLastLevel) {
    // Levels are numbered from 1, so the size of the table is also the last level's number and
    // there is no entry after it.
    const int last = static_cast<int>(Data::Level().levelDatas.size());
    Booked(last, GAME_STATE::CLEAR, 3, 3, false, 0, 0);
    OpenResult();
    Press("UIPopupResult/Body/m_btnNext");
    ASSERT_TRUE(RunUntilOpen("UIPopupReady"));
    EXPECT_EQ(Data::Ingame().level, last);
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::Release);
}

TEST_F(ResultScreensTest, HomeGoesToTheLobbyAfterTheDailyFreeOffer) {
    Booked(4, GAME_STATE::DIE, 0, 0, false, 0, 0);
    bool offered = false;
    // Takes the place of the daily free popup: it notes that it was asked for and calls onClose at
    // once, as if the player had closed the offer.
    RoundLinks::Get().openDailyFree = [&](std::function<void()> onClose) {
        offered = true;
        onClose();
    };
    OpenResult();
    Press("UIPopupResult/Body/m_btnLobby");
    ASSERT_TRUE(RunUntilScene("SceneLobby"));
    EXPECT_TRUE(offered) << "fewer than three daily free rewards taken today";
    EXPECT_EQ(Data::Ingame().m_state, GAME_STATE::Release);

    // With three taken the lobby comes at once.
    offered = false;
    Data::DailyFree().dailyFreeData.saveData->rewardCount = 3;
    // Leaving for the lobby put the round into Release, so the failed result has to be booked
    // again.
    Booked(4, GAME_STATE::DIE, 0, 0, false, 0, 0);
    OpenResult();
    Press("UIPopupResult/Body/m_btnLobby");
    // The scene is already SceneLobby from the first half, so waiting for its name alone could
    // succeed at once. The fade shows that a new change has begun.
    ASSERT_TRUE(
        RunUntil([] { return UIManager::Instance().sceneFadeState() != UIManager::FADE_STATE::NONE; }, 1));
    ASSERT_TRUE(RunUntilScene("SceneLobby"));
    EXPECT_FALSE(offered);
}

// The three shortcut buttons under the bonus each name what they open, in every language, and
// the name stays inside its button below the icon.
TEST_F(ResultScreensTest, EveryShortcutButtonShowsItsNameInsideTheButtonInEveryLanguage) {
    Booked(4, GAME_STATE::CLEAR, 0, 1, true, 0, 0);
    UIPopupResult* result = OpenResult();
    const std::vector<std::pair<ui::Text*, const char*>> labels = {{result->m_textTime, "Normal31"},
                                                                   {result->m_textDailyFree, "Normal250"},
                                                                   {result->m_textRank, "Normal188"}};
    TranslateManager& translate = TranslateManager::Instance();
    // One pass for each language: the first checks the language the test starts in, and the change
    // at the end of the body moves on to the next.
    for (size_t n = 0; n < EnumNames<LANGUAGE_TYPE>::names.size(); ++n) {
        SCOPED_TRACE(std::string(EnumText::Name(translate.current())));
        // Gives the texts a frame in the new language before they are measured.
        Frames(1);
        for (const auto& [text, key] : labels) {
            ASSERT_NE(text, nullptr) << key;
            SCOPED_TRACE(key);
            EXPECT_TRUE(text->node()->activeInHierarchy());
            EXPECT_EQ(text->text(), translate.GetTranslateText(key));
            const Vec2 box = ui::RectTransform::Of(text->node())->size();
            const Vec2 drawn = text->RenderedSize();
            EXPECT_GT(drawn.x, 0);
            EXPECT_LE(drawn.x, box.x);
            EXPECT_LE(drawn.y, box.y);
            const ui::RectTransform* icon = ui::RectTransform::Of(text->node()->parent()->Find("Icon"));
            // Positions are taken as centres with y pointing up, so half the height below the
            // centre is the icon's lower edge: at y = 20 and 40 tall it lies at 0.
            const float iconBottom = icon->anchoredPosition().y - icon->size().y * 0.5f;
            const float textTop = ui::RectTransform::Of(text->node())->anchoredPosition().y + drawn.y * 0.5f;
            // The text's top is worked out from the drawn height, not the box, and may reach at
            // most 4 units into the icon's rectangle.
            EXPECT_LE(textTop, iconBottom + 4) << "the name runs into the icon";
        }
        Controller::Setting::ChangeLanguage();
    }
}

}  // namespace
}  // namespace screenstest
