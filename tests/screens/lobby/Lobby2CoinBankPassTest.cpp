// The piggy bank (breaking it, its texts, its expiry) and the pass (where it opens, which rows
// are reached, collecting each track once).
#include "Lobby2Fixture.h"
#include "progression/ControllerCoinPig.h"
#include "screens/lobby/UIPopupCoinBank.h"
#include "screens/lobby/UIPopupCoinBankInfo.h"
#include "screens/lobby/UIPopupPremiumPass.h"
#include "screens/lobby/UIPopupRewardEffect.h"
#include "screens/lobby/UIPremiumPassItem.h"
#include "screens/round/UICoinPig.h"

namespace lobby2test {
namespace {

// Each test puts progress into the save, opens the popup, taps its buttons and compares the
// widgets with the shared Data records. For the bank, BankAt must run before the popup opens, and
// the fixed clock decides whether a full bank has run out. For the pass, CompleteLevelsUpTo
// decides which rows are reached and RowOf finds their cells. Both payouts are followed alike: the
// amount lands in User().prevGem and appears again as the reward popup's count.
class CoinBankTest : public LobbyMenuTest {
protected:
    // The bank on the table row of that index (its level, targets and bonus), holding coins.
    static CoinPigData& BankAt(int rowIndex, int coins) {
        // The index is written before SetCoinPigInfo so that the targets and bonus come from this
        // row. Old coins are then zeroed and the new ones go in through AddCoin, which stops at
        // the row's full target: 1000 coins on row 3 leave 375.
        Data::CoinPig().coinPigData.m_saveData->index = rowIndex;
        Controller::CoinPig::SetCoinPigInfo();
        Controller::CoinPig::SetPrevCoin(0);
        Data::CoinPig().coinPigData.m_saveData->coin = 0;
        Controller::CoinPig::AddCoin(coins);
        return Data::CoinPig().coinPigData;
    }
};

TEST_F(CoinBankTest, BreakingAFullBankPaysItsCoinsWithTheBonusThroughThePendingGems) {
    CoinPigData& bank = BankAt(3, 1000);  // level 4: 150 / 375 coins, 10 % bonus
    ASSERT_EQ(bank.m_saveData->coin, 375);
    auto* popup = OpenAndWait<UIPopupCoinBank>();
    EXPECT_EQ(popup->m_textTitle->text(), T("Normal117"));
    EXPECT_EQ(popup->m_textExplain->text(), T("Normal140"));
    EXPECT_EQ(popup->m_textLevelBonus->text(), T("Normal23") + " 4");
    EXPECT_EQ(popup->m_textLevelBonusValue->text(), T("Normal22") + " 10%");
    ASSERT_NE(popup->m_coinPig, nullptr);
    EXPECT_EQ(popup->m_coinPig->shownCoin(), 375);

    const int gems = User().gem, pending = User().prevGem;
    Tap(popup->m_btnBuy);
    const int paid = 375 + 38;  // 10 % of 375 is 37.5, rounded half to even
    EXPECT_EQ(Data::CoinPig().coinReward, paid);
    EXPECT_EQ(User().prevGem, pending + paid);
    EXPECT_EQ(User().gem, gems) << "the gems arrive through the reward screen";
    auto* reward = Open<UIPopupRewardEffect>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->m_rewardCount, paid);
    EXPECT_EQ(reward->m_type, REWARD_TYPE::GEM);
    // The popup is still open, so it must redraw itself for the next bank: level 4 becomes 5 and
    // the coins fall from 375 to 0.
    EXPECT_EQ(popup->m_textExplain->text(), T("Normal118")) << "no longer full";
    EXPECT_EQ(popup->m_textLevelBonus->text(), T("Normal23") + " 5");
    EXPECT_EQ(popup->m_coinPig->shownCoin(), 0);
}

TEST_F(CoinBankTest, BelowTheFirstTargetTheBreakButtonOnlyPlaysItsSound) {
    CoinPigData& bank = BankAt(0, 59);
    auto* popup = OpenAndWait<UIPopupCoinBank>();
    // Emptied so that the count below covers this tap alone, not effects played while opening.
    sound.effects.clear();
    const int pending = User().prevGem;
    Tap(popup->m_btnBuy);
    EXPECT_EQ(sound.Count(SOUND_EFFECT_TYPE::button), 1);
    EXPECT_EQ(bank.m_saveData->coin, 59);
    EXPECT_EQ(User().prevGem, pending);
    EXPECT_EQ(Open<UIPopupRewardEffect>(), nullptr);

    // The info button opens the explanation, without a shop button on its gem counter.
    Tap(popup->m_btnInfo);
    auto* info = Open<UIPopupCoinBankInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_textExplain->text(), T("Normal120") + "\n\n" + T("Normal121"));
}

TEST_F(CoinBankTest, AFullBankLeftForADayIsEmptiedWhenTheBankIsShown) {
    BankAt(1, 225);  // full at 12:00 on the 10th: it lasts until 12:00 on the 11th
    // One minute short of the full day, so the bank still shows as full; the second opening, at
    // 12:01, is one minute past it.
    services::Clock::SetFixedNow(At(11, 11, 59));
    auto* popup = OpenAndWait<UIPopupCoinBank>();
    EXPECT_EQ(popup->m_textExplain->text(), T("Normal140"));
    Tap(popup->m_btnClose);
    ASSERT_TRUE(WaitClosed<UIPopupCoinBank>());

    services::Clock::SetFixedNow(At(11, 12, 1));
    popup = OpenAndWait<UIPopupCoinBank>();
    EXPECT_EQ(Data::CoinPig().coinPigData.m_saveData->coin, 0);
    EXPECT_EQ(popup->m_textExplain->text(), T("Normal118"));
    EXPECT_EQ(popup->m_coinPig->shownCoin(), 0);
}

// A bank holding more than its row's full target (a table update lowered it) is never emptied
// by the day rule; showing it past its day must not restart the countdown without end.
TEST_F(CoinBankTest, ABankOverItsTargetPastItsDayIsShownFullWithoutHanging) {
    CoinPigData& bank = BankAt(1, 225);
    // Written straight into the save because AddCoin would stop at this row's target of 225.
    bank.m_saveData->coin = 300;
    services::Clock::SetFixedNow(At(12, 12, 0));
    auto* popup = OpenAndWait<UIPopupCoinBank>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_coinPig->shownCoin(), 300);
    Frames(30);
    EXPECT_EQ(popup->m_coinPig->shownCoin(), 300);
}

TEST_F(CoinBankTest, ALevelBonusIsShownWithoutItsFraction) {
    BankAt(0, 10);
    // Set after BankAt, whose SetCoinPigInfo call would put the table row's bonus back over the
    // 12.5.
    Data::CoinPig().coinPigData.bonus = 12.5f;
    auto* popup = OpenAndWait<UIPopupCoinBank>();
    EXPECT_EQ(popup->m_textLevelBonusValue->text(), T("Normal22") + " 12%");
}

class PassTest : public LobbyMenuTest {
protected:
    // Only active cells are searched, so a row out of view gives nullptr and callers assert before
    // using the result. The cast relies on this list holding no other kind of cell.
    static UIPremiumPassItem* RowOf(UIPopupPremiumPass* pass, int dataIndex) {
        for (ui::ListCellView* cell : pass->scroller->activeCells())
            if (cell->dataIndex == dataIndex) return static_cast<UIPremiumPassItem*>(cell);
        return nullptr;
    }
};

TEST_F(PassTest, OpensThreeRowsAboveTheFirstMilestoneAheadAndShowsWhichAreReached) {
    // With 22 levels cleared the first milestone ahead is row 4, and 4 - 3 = 1. With 3 cleared it
    // is no further down than row 1 (level 10), so three rows above would be negative and the
    // result is held at 0.
    EXPECT_EQ(UIPopupPremiumPass::JumpRow(Data::Pass().passDatas, 22), 1);  // the row of level 25 is 4
    EXPECT_EQ(UIPopupPremiumPass::JumpRow(Data::Pass().passDatas, 3), 0);
    EXPECT_EQ(UIPopupPremiumPass::JumpRow(Data::Pass().passDatas, 100000), 0);  // every row reached

    CompleteLevelsUpTo(22);
    auto* pass = OpenAndWait<UIPopupPremiumPass>();
    EXPECT_EQ(pass->m_textTitle->text(), T("Riff60"));
    EXPECT_EQ(pass->m_lastClearLevel, 22);
    EXPECT_FLOAT_EQ(pass->scroller->ScrollPosition(), pass->scroller->OffsetOf(1));
    for (int row = 1; row <= 5; ++row) {
        UIPremiumPassItem* item = RowOf(pass, row);
        ASSERT_NE(item, nullptr) << "row " << row;
        // Row 3 is the last milestone within 22 cleared levels, since row 4 needs 25.
        const bool reached = row <= 3;
        EXPECT_EQ(Shown(item->m_btnFree->node()), reached) << "row " << row;
        EXPECT_EQ(Shown(item->m_btnPay->node()), reached) << "row " << row;
        EXPECT_EQ(Shown(item->m_objLock), !reached) << "row " << row;
        EXPECT_EQ(item->m_textLevel->text(), T("Normal23") + " " + std::to_string(item->m_passData->level));
    }
}

TEST_F(PassTest, EachTrackOfAReachedRowPaysOnce) {
    CompleteLevelsUpTo(22);
    auto* pass = OpenAndWait<UIPopupPremiumPass>();
    UIPremiumPassItem* row = RowOf(pass, 1);  // level 10
    ASSERT_NE(row, nullptr);
    // Baseline for the whole test: the free track adds 10 and the premium track 100 more, hence
    // 110 at the end.
    const int pending = User().prevGem;

    Tap(row->m_btnFree);
    EXPECT_EQ(User().prevGem, pending + 10);
    EXPECT_TRUE(row->m_passData->saveData->getFree);
    EXPECT_NE(std::find(events.begin(), events.end(), "GetGem pass_1 1"), events.end());
    auto* reward = Open<UIPopupRewardEffect>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->m_rewardCount, 10);
    EXPECT_TRUE(Shown(row->m_objFreeCheck)) << "the row follows the change";
    EXPECT_FALSE(Shown(row->m_textFreeGemCount->node()));
    EXPECT_EQ(row->m_imgFreePad->sprite(), row->m_spriteFreeDisablePad);
    // Closed so that the next lookup can only find a reward opened by the second tap.
    UIManager::Instance().ClosePopup(reward);

    sound.effects.clear();
    Tap(row->m_btnFree);  // collected: only the sound
    EXPECT_EQ(sound.Count(SOUND_EFFECT_TYPE::button), 1);
    EXPECT_EQ(User().prevGem, pending + 10);
    EXPECT_EQ(Open<UIPopupRewardEffect>(), nullptr);

    // The premium track has its own flag, so it still pays after the free one is collected.
    Tap(row->m_btnPay);
    EXPECT_EQ(User().prevGem, pending + 110);
    EXPECT_TRUE(row->m_passData->saveData->getPremium);
    ASSERT_NE(Open<UIPopupRewardEffect>(), nullptr);
    EXPECT_EQ(Open<UIPopupRewardEffect>()->m_rewardCount, 100);
    UIManager::Instance().ClosePopup(Open<UIPopupRewardEffect>());
    Tap(row->m_btnPay);
    EXPECT_EQ(User().prevGem, pending + 110);
}

}  // namespace
}  // namespace lobby2test
