// A classic round played headless: the field fills from the top a row a turn, the round ends when
// a brick reaches the bottom row, offers one continue, and books its best and gems once.
#include <algorithm>

#include "RoundFixture.h"
#include "progression/ControllerClassic.h"
#include "tables/ClassicRows.h"

namespace {

using namespace roundtest;
namespace Ingame = Controller::Ingame;

class ClassicRoundTest : public RoundTest {
protected:
    static int CountBricksInRow(int y) {
        int count = 0;
        for (int x = 0; x < Data::Ingame().mapX; ++x) count += BrickAt(x, y) ? 1 : 0;
        return count;
    }

    static int CountBallTilesInRow(int y) {
        int count = 0;
        for (int x = 0; x < Data::Ingame().mapX; ++x) {
            const auto& tile = Data::Ingame().m_arrayTiles[static_cast<size_t>(x)][static_cast<size_t>(y)];
            const auto* buff = tile ? tile->As<GameBuffData>() : nullptr;
            count += buff && buff->type == BUFF_TYPE::ADD_BALL_1 ? 1 : 0;
        }
        return count;
    }

    void StartClassic(uint64_t seed) {
        Ingame::SetClassic(seed);
        ASSERT_TRUE(Ingame::InitData());
        parts = GameField::BuildGameField();
        ASSERT_NE(parts.gameManager, nullptr);
    }
    // Straight-up volleys until the round asks for aiming again or is lost.
    bool PlayTurn() {
        ShootUp();
        return RunUntil(
            [] {
                return Data::Ingame().m_state == GAME_STATE::READY ||
                       Data::Ingame().m_state == GAME_STATE::DIE;
            },
            60);
    }
    bool PlayUntilDie(int maxTurns) {
        for (int i = 0; i < maxTurns && Data::Ingame().m_state == GAME_STATE::READY; ++i)
            if (!PlayTurn()) return false;
        return Data::Ingame().m_state == GAME_STATE::DIE;
    }
};

TEST_F(ClassicRoundTest, TheFieldStartsWithOneRowAndEveryTurnMovesItDownUnderANewOne) {
    StartClassic(42);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    const auto& d = Data::Ingame();
    ASSERT_EQ(d.mapX, 11);
    ASSERT_EQ(d.mapY, 13);
    EXPECT_EQ(d.Turn(), 1);
    EXPECT_EQ(parts.ballManager->WaitCount(), 1u) << "a classic round starts with one ball";
    for (int y = 0; y < 12; ++y) EXPECT_EQ(CountBricksInRow(y) + CountBallTilesInRow(y), 0) << "row " << y;
    // The top row is the seed's first row.
    const auto expected = ClassicRows::MakeRow(42, 1, std::vector<bool>(11, true), d.classicKinds, 0);
    std::vector<std::shared_ptr<BaseBrickData>> first;
    for (int x = 0; x < 11; ++x) {
        const auto& want = expected[static_cast<size_t>(x)];
        auto brick = BrickAt(x, 12);
        EXPECT_EQ(brick != nullptr, want && want->As<BaseBrickData>()) << "column " << x;
        if (!brick) continue;
        EXPECT_EQ(brick->hp, 1);
        brick->hp = brick->prevHp = 1000;  // so that they are all there after the volley
        first.push_back(brick);
    }
    EXPECT_EQ(CountBallTilesInRow(12), 1);
    ASSERT_FALSE(first.empty());

    ASSERT_TRUE(PlayTurn());
    ASSERT_EQ(d.m_state, GAME_STATE::READY);
    EXPECT_EQ(d.Turn(), 2);
    for (const auto& brick : first) {
        EXPECT_EQ(brick->posiY, 11);
        EXPECT_EQ(BrickAt(brick->posiX, 11), brick);
    }
    EXPECT_GE(CountBricksInRow(12), 1);
    for (int x = 0; x < 11; ++x)
        if (auto brick = BrickAt(x, 12)) EXPECT_EQ(brick->hp, 2) << "column " << x;
    EXPECT_GE(CountBallTilesInRow(12) + CountBallTilesInRow(11), 1);

    // A classic field is never cleared, not even with no brick left to break.
    Data::Ingame().m_listMissionBrick.clear();
    EXPECT_FALSE(parts.brickManager->IsClear());
}

TEST_F(ClassicRoundTest, ALossOffersOneContinueThenTheResultBooksTheBestAndTheGemsOnce) {
    StartClassic(7);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    // The first row holds on: after twelve turn advances it stands in the bottom row.
    for (int x = 0; x < 11; ++x)
        if (auto brick = BrickAt(x, 12)) brick->hp = brick->prevHp = 100000;
    ASSERT_TRUE(PlayUntilDie(20));
    EXPECT_EQ(Data::Ingame().Turn(), 13);
    EXPECT_GT(CountBricksInRow(0), 0);
    ASSERT_TRUE(RunUntil([&] { return screens.Opened("UIPopupContinue"); }, 2));
    EXPECT_TRUE(Ingame::IsEnableContinue());
    EXPECT_EQ(Ingame::GetContinueGemPrice(), 200) << "the level mode's first price";

    // What the continue popup's gem button does once the gems are paid.
    Ingame::Continue(false);
    GameManager::RequestState(GAME_STATE::RETRY);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 5));
    for (int y = 0; y < 3; ++y) EXPECT_EQ(CountBricksInRow(y), 0) << "row " << y;
    EXPECT_FALSE(Ingame::IsEnableContinue()) << "one continue per classic round";
    EXPECT_EQ(Ingame::GetContinueGemPrice(), 0);
    EXPECT_FALSE(Data::Ingame().isEnableContinueAds);

    const int32_t gemsBefore = User().gem;
    ASSERT_TRUE(PlayUntilDie(20));
    const int32_t turn = Data::Ingame().Turn();
    ASSERT_TRUE(RunUntil([&] { return screens.Opened(kClassicResultPopup); }, 2));
    EXPECT_EQ(std::count(screens.log.begin(), screens.log.end(), "open UIPopupContinue"), 1);
    const auto& result = Controller::Classic::LastResult();
    EXPECT_EQ(result.turn, turn);
    EXPECT_TRUE(result.isNewBest);
    EXPECT_EQ(result.bestTurn, turn);
    EXPECT_EQ(result.gems, turn / 10);
    EXPECT_EQ(User().gem, gemsBefore + turn / 10);
    EXPECT_EQ(Save::Classic().saveClassic.bestTurn, turn);
    EXPECT_EQ(Save::Classic().saveClassic.bestScore, Data::Ingame().score);

    // Leaving the round books nothing more.
    GameManager::RequestState(GAME_STATE::Release);
    EXPECT_EQ(User().gem, gemsBefore + turn / 10);
    EXPECT_EQ(std::count(events.begin(), events.end(), "ClassicStart"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "ClassicEnd " + std::to_string(turn)), 1);
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.rfind("Level", 0) == 0; }),
              0)
        << "no level events for a classic round";
}

}  // namespace
