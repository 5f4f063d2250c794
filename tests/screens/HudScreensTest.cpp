// The in-round HUD over a live round: the stars and the gauge, the item buttons' marks, the round
// gem panel, the splash button and the pause button's refusal while the combo exclamation shows.
#include "ScreensFixture.h"
#include "platform/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ControllerLevel.h"
#include "progression/ControllerSetting.h"
#include "screens/lobby/ShopRewardScreens.h"
#include "screens/lobby/UIPopupGuideChangeBallSkin.h"
#include "screens/round/UIIngame.h"
#include "screens/round/UIIngameBottom.h"
#include "screens/round/UIIngameItem.h"
#include "screens/round/UIIngameTop.h"

namespace screenstest {
namespace {

// The HUD is driven here from the progression side: a test enters a level, sets score, gems,
// energy or item state through the controllers or the round data, and then reads the widgets'
// nodes. Top and Bottom search the live SceneGame tree and use the root unchecked, so EnterLevel
// has to come first. What a widget shows is judged by its own active flag, while presses go
// through the scene path. Sound counts run over the whole test, so where a test has already made
// sounds it compares with a count taken earlier.
class HudScreensTest : public ScreensTest {
protected:
    UIIngameTop* Top() const {
        return World::Get().FindRoot("SceneGame")->GetBehaviourInChildren<UIIngameTop>();
    }
    UIIngameBottom* Bottom() const {
        return World::Get().FindRoot("SceneGame")->GetBehaviourInChildren<UIIngameBottom>();
    }
    // Reads the node's own flag, not activeInHierarchy as the base fixture does, so a mark counts
    // as shown even under a hidden parent. A null node counts as not shown.
    static bool Shown(const Node* node) { return node && node->activeSelf(); }
    static bool Shown(const ui::Graphic* g) { return g && Shown(g->node()); }
};

TEST_F(HudScreensTest, StarsLightOnceEachAndAJumpPastTheSecondSkipsIt) {
    EnterLevel(5);
    auto& round = Data::Ingame();
    UIIngameTop* top = Top();
    // The round's start scores 100 and then 0 (past every star score of this small map): the
    // round starts at 0 with every star dark, and no star sound was heard.
    ASSERT_LE(round.maxStarScore, 100);
    for (Node* star : top->m_arrayStars) EXPECT_FALSE(Shown(star));
    EXPECT_EQ(Sounds(SOUND_EFFECT_TYPE::starPoint), 0);
    // The thresholds are raised before the score moves, so that a single change from 0 to 250
    // passes both 100 and 200. The second star stays dark because the score never stood between
    // the two.
    round.secondStarScore = 100;
    round.maxStarScore = 200;
    const int before = Sounds(SOUND_EFFECT_TYPE::starPoint);
    Controller::Ingame::SetScore(250);  // from 0 straight past the third star's score
    EXPECT_TRUE(Shown(top->m_arrayStars[0]));
    EXPECT_FALSE(Shown(top->m_arrayStars[1]));
    EXPECT_TRUE(Shown(top->m_arrayStars[2]));
    Frame();
    // Two stars lit in one frame: one sound.
    EXPECT_EQ(Sounds(SOUND_EFFECT_TYPE::starPoint) - before, 1);
    // 250 is past the top threshold of 200, so the gauge stands at its maximum width and does not
    // grow beyond it.
    EXPECT_FLOAT_EQ(ui::RectTransform::Of(top->m_imgGaugeValue->node())->size().x, top->m_maxGaugeValue);
    // Ten frames, about 0.17 s, separate the two score changes, so a sound for the second one
    // would be counted on its own.
    Frames(10);
    Controller::Ingame::SetScore(260);
    Frame();
    EXPECT_EQ(Sounds(SOUND_EFFECT_TYPE::starPoint) - before, 1) << "a lit star plays no sound again";

    // The gauge between the stars, and the score counting up on game time.
    EXPECT_FLOAT_EQ(top->GaugeWidth(50, 100, 200), 102.5f);
    // 50 is halfway to the second star's 100, and 150 is halfway from there to the third star's
    // 200, so the two calls sample the middle of each stretch of the gauge.
    EXPECT_FLOAT_EQ(top->GaugeWidth(150, 100, 200), 245.5f);
    // The count has to settle on 260 first, so that the next change starts from a standing number.
    ASSERT_TRUE(RunUntil([&] { return top->m_textScore->text() == "260"; }, 1));
    Controller::Ingame::SetScore(12345);
    // Frames still run at time scale 0 but game time does not advance, so twenty of them must not
    // bring the count to its end.
    Time::SetTimeScale(0);
    Frames(20);
    EXPECT_NE(top->m_textScore->text(), "12,345") << "the count stands while game time does";
    // Without restoring the scale the count would stay where it is and the wait below would fail.
    Time::SetTimeScale(1);
    ASSERT_TRUE(RunUntil([&] { return top->m_textScore->text() == "12,345"; }, 1));
}

TEST_F(HudScreensTest, ItemButtonsShowCountFreeInfiniteOrLockByTheirState) {
    EnterLevel(5);
    UIIngameItem* button = Bottom()->m_arrayBtnItems[0];  // ADD_BALL, the first to unlock
    ItemData* item = button->m_itemData;
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->type, ITEM_TYPE::ADD_BALL);
    // Left to right in the order they unlock.
    for (size_t i = 1; i < Bottom()->m_arrayBtnItems.size(); ++i)
        EXPECT_LT(Bottom()->m_arrayBtnItems[i - 1]->m_itemData->openLevel,
                  Bottom()->m_arrayBtnItems[i]->m_itemData->openLevel);
    auto& round = Data::Ingame();
    // The state, count, bomb and free fields are the inputs, and the flags after them are the
    // marks expected to show. The infinite flag is compared just where freeMark is true, so its
    // value in the bomb map row has no effect.
    struct Case {
        const char* name;
        LOCK_STATE state;
        int32_t count;
        bool bomb;
        std::optional<FreeItemInfo> free;
        bool icon, count_, freeMark, infinite, lock, openLevel;
    };
    // The rows also fix which rule wins. A loan matters if it is for this button's item: with
    // REDUCE_HP lent, the stock of 2 still shows. A bomb map beats even an unlimited loan and
    // shows the lock without the opening level, which belongs to the locked state.
    const Case cases[] = {
        {"stocked", LOCK_STATE::COMPLETE, 3, false, {}, true, true, false, false, false, false},
        {"out of stock", LOCK_STATE::COMPLETE, 0, false, {}, true, false, true, false, false, false},
        {"lent once", LOCK_STATE::OPEN, 3, false, FreeItemInfo(ITEM_TYPE::ADD_BALL, false), true, false, true,
         false, false, false},
        {"lent without limit", LOCK_STATE::OPEN, 0, false, FreeItemInfo(ITEM_TYPE::ADD_BALL, true), true,
         false, true, true, false, false},
        {"another item lent", LOCK_STATE::COMPLETE, 2, false, FreeItemInfo(ITEM_TYPE::REDUCE_HP, false), true,
         true, false, false, false, false},
        {"locked", LOCK_STATE::CLOSE, 3, false, {}, false, false, false, false, true, true},
        {"bomb map", LOCK_STATE::COMPLETE, 3, true, FreeItemInfo(ITEM_TYPE::ADD_BALL, true), false, false,
         false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one button and one save, so each pass sets all four inputs; one left out
        // would carry over from the row before.
        item->saveData->state = c.state;
        item->saveData->count = c.count;
        round.isBombMap = c.bomb;
        round.freeItemInfo = c.free;
        // The fields were written directly, so the button is told to read them again.
        button->Refresh();
        EXPECT_EQ(Shown(button->m_imgIcon), c.icon);
        EXPECT_EQ(Shown(button->m_objCount), c.count_);
        EXPECT_EQ(Shown(button->m_objFree), c.freeMark);
        EXPECT_EQ(Shown(button->m_objLock), c.lock);
        EXPECT_EQ(Shown(button->m_textOpenLevel), c.openLevel);
        if (!c.freeMark) continue;
        EXPECT_EQ(Shown(button->m_textInfinite), c.infinite);
        EXPECT_EQ(Shown(button->m_textFree), !c.infinite);
        // Rows without the free mark have been skipped by now, so a loan present here is one for
        // this item. The out of stock row has none and expects the other text and colour.
        const bool lent = c.free.has_value();
        // The text is compared even for the unlimited loan, where the infinite mark is shown in
        // its place.
        EXPECT_EQ(button->m_textFree->text(),
                  TranslateManager::Instance().GetTranslateText(lent ? "Normal56" : "Normal20"));
        EXPECT_EQ(button->m_textFree->color(), lent ? button->m_freeTextColor : button->m_useTextColor);
    }
}

TEST_F(HudScreensTest, TheGemPanelEntersOnceAndLeavesHalfASecondAfterTheLastGem) {
    EnterLevel(5);
    UIIngameTop* top = Top();
    Node* panel = top->m_canvasGemEffect->node();
    EXPECT_FLOAT_EQ(panel->localPosition().x, 240) << "parked aside until a gem flies";
    Controller::Ingame::AddGemCount(2);
    Frames(10);
    // The panel slides towards x = 0, its resting place. The sample must lie strictly between the
    // ends: had the entry already finished, the check after the next gem would prove nothing.
    const float midway = panel->localPosition().x;
    EXPECT_LT(midway, 250);
    EXPECT_GT(midway, 0);
    Controller::Ingame::AddGemCount(1);  // a later gem does not start the entry again
    Frame();
    // A restarted entry would throw the panel back to a larger x than the one sampled.
    EXPECT_LE(panel->localPosition().x, midway);
    ASSERT_TRUE(RunUntil([&] { return panel->localPosition().x < 0.01f; }, 1));
    EXPECT_FLOAT_EQ(top->m_canvasGemEffect->alpha(), 1);

    Controller::Ingame::SetGemCount(0);
    // 25 frames are about 0.42 s, still inside the half second of waiting.
    Frames(25);
    EXPECT_FLOAT_EQ(panel->localPosition().x, 0) << "it stays for half a second";
    ASSERT_TRUE(RunUntil([&] { return panel->localPosition().x > 249.9f; }, 1.5)) << panel->localPosition().x;
    EXPECT_FLOAT_EQ(top->m_canvasGemEffect->alpha(), 0);
}

TEST_F(HudScreensTest, TheSplashButtonSpendsFullEnergyOrOffersItsAdvert) {
    EnterLevel(5);
    UIIngameBottom* bottom = Bottom();
    const std::string splash = "SceneGame/UIIngame/UIIngameBottom/m_btnSplash";
    Controller::Ingame::SetSplashEnergy(3);
    // Energy is full at 5, so 3 gives 3 / 5 = 0.6.
    EXPECT_FLOAT_EQ(bottom->m_imgSplashGauge->fillAmount(), 0.6f);
    // While partly charged, the icon fills from 0.27 over a span of 0.48: 0.27 + 0.6 * 0.48 =
    // 0.558.
    EXPECT_FLOAT_EQ(bottom->m_imgSplashIcon->fillAmount(), 0.27f + 0.6f * 0.48f);
    EXPECT_FALSE(Shown(bottom->m_objSplashEnable));
    Press(splash);
    EXPECT_FALSE(Data::Ingame().enableSplash) << "not full: nothing";
    Controller::Ingame::SetSplashEnergy(5);
    EXPECT_TRUE(Shown(bottom->m_objSplashEnable));
    // Full energy jumps to 1, not to the 0.75 at which the partial formula would end.
    EXPECT_FLOAT_EQ(bottom->m_imgSplashIcon->fillAmount(), 1);
    Press(splash);
    EXPECT_TRUE(Data::Ingame().enableSplash);
    EXPECT_EQ(Data::Ingame().splashEnergyCount, 0);

    // The level offers its splash for an advert: with none ready the notice says so.
    Controller::Ingame::SetSplash(false, false);
    // The splash flag from the first half was cleared just before, so the last check can tell
    // whether this press set it.
    Controller::Level::SetEnableAdsSplash(true);
    EXPECT_TRUE(Shown(bottom->m_objSplashAdsIcon));
    Press(splash);
    ASSERT_TRUE(RunUntilOpen("UIPopupNotice"));
    EXPECT_FALSE(Data::Ingame().enableSplash);
}

TEST_F(HudScreensTest, ThePauseButtonWaitsWhileTheComboExclamationShows) {
    EnterLevel(5);
    ASSERT_NE(PopupByName::Open("UIPopupExclamation", 0, false, true), nullptr);
    // The count is taken after the exclamation has opened, so that just the press can change it.
    const int buttons = Sounds(SOUND_EFFECT_TYPE::button);
    Press("SceneGame/UIIngame/UIIngameTop/m_btnPause");
    Frame();
    EXPECT_EQ(Open("UIPopupPause"), nullptr);
    EXPECT_EQ(Sounds(SOUND_EFFECT_TYPE::button), buttons) << "no sound either";
    // Nothing here closes the exclamation; it has to go by itself. The same press then works,
    // which shows that the popup was the reason for the refusal.
    ASSERT_TRUE(RunUntilClosed("UIPopupExclamation", 3));
    Press("SceneGame/UIIngame/UIIngameTop/m_btnPause");
    EXPECT_NE(Open("UIPopupPause"), nullptr);
}

// The one-time ball-skin hint of level 3 points at the ball shop button and leaves the score,
// the star gauge and its stars in view, on a 9:16 and a tall screen and with the longer Russian
// and the right-to-left Arabic text; the text stays inside its bubble.
TEST_F(HudScreensTest, TheBallSkinHintPointsAtItsButtonWithoutCoveringTheScoreOrTheStars) {
    // Registration and the unseen flag both come before EnterLevel, because entering level 3 is
    // what opens the hint.
    ShopRewardScreens::Register();
    Data::User().userData.saveLocalData->isShowBallSkinPopup = false;
    EnterLevel(3);
    auto* hint = static_cast<UIPopupGuideChangeBallSkin*>(Open("UIPopupGuideChangeBallSkin"));
    ASSERT_NE(hint, nullptr) << "level 3 shows the hint to a player who has not seen it";
    UIIngameTop* top = Top();
    // The comparisons are strict, so rectangles that share just an edge do not overlap: with
    // a.max.x = 10 and b.min.x = 10 the answer is false.
    const auto overlaps = [](const DrawRect& a, const DrawRect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    const ui::RectTransform* pad = hint->m_rectPad;
    const ui::RectTransform* pointer = ui::RectTransform::Of(hint->node()->Find("Bubble/Pointer"));
    ASSERT_NE(pointer, nullptr);
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 2340}}) {
        Screen::SetSize(width, height);
        for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::EN, LANGUAGE_TYPE::RU, LANGUAGE_TYPE::AR}) {
            while (TranslateManager::Instance().current() != language) Controller::Setting::ChangeLanguage();
            Frames(30);  // the score's pop on the new language's text is over
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " " +
                         hint->m_textExplain->text());
            const DrawRect bubble = pad->ScreenBounds();
            std::vector<const Node*> kept = {top->m_textScore->node(), top->node()->Find("Gauge")};
            // A star node is inactive while dark, so its parent is measured as the place the star
            // takes up.
            for (const Node* star : top->m_arrayStars) kept.push_back(star->parent());
            for (const Node* node : kept)
                EXPECT_FALSE(overlaps(bubble, ui::RectTransform::Of(node)->ScreenBounds())) << node->name();
            EXPECT_GE(bubble.min.x, 0);
            EXPECT_LE(bubble.max.x, static_cast<float>(width));

            const DrawRect button = ui::RectTransform::Of(top->m_btnBallShop->node())->ScreenBounds();
            const DrawRect arrow = pointer->ScreenBounds();
            EXPECT_GT(arrow.Center().x, button.min.x);
            EXPECT_LT(arrow.Center().x, button.max.x);
            // The vertical distance between the two, whichever is higher: positive when apart,
            // negative when they overlap. With the arrow at 100 to 120 and the button at 120 to
            // 160 it is max(100 - 160, 120 - 120) = 0.
            const float gap = std::max(arrow.min.y - button.max.y, button.min.y - arrow.max.y);
            // The tolerance grows with the screen, 9.6 at a height of 960 and 23.4 at 2340. Taking
            // the absolute value also limits how far the pointer may reach into the button.
            EXPECT_LE(std::abs(gap), 0.01f * static_cast<float>(height)) << "the pointer reaches the button";
            EXPECT_TRUE(overlaps(arrow, bubble) ||
                        std::abs(std::max(arrow.min.y - bubble.max.y, bubble.min.y - arrow.max.y)) < 2)
                << "the pointer stands on the bubble";

            const Vec2 drawn = hint->m_textExplain->RenderedSize();
            // Text that drew nothing would pass both size limits below, so it is ruled out first.
            EXPECT_GT(drawn.x, 0);
            EXPECT_LE(drawn.x, UIPopupGuideChangeBallSkin::kTextSize.x);
            EXPECT_LE(drawn.y, UIPopupGuideChangeBallSkin::kTextSize.y);
        }
    }
}

}  // namespace
}  // namespace screenstest
