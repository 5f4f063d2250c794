// The volley's safety net: balls caught on a closed path are bent out of it, balls walled in are
// called back as the retrieve button does, and a volley that keeps making progress is left alone.
#include <vector>

#include "round/GameBallItem.h"
#include "round/RoundFixture.h"
#include "round/VolleySafetyNet.h"

namespace roundtest {
namespace {

using Action = VolleySafetyNet::Action;

TEST(VolleySafetyNetCounter, BendsThenRecallsOnlyAfterUnbrokenStalls) {
    constexpr double dt = 0.02;
    const int bendStep = static_cast<int>(VolleySafetyNet::kStallBeforeBend / dt);
    const int afterBend = static_cast<int>(VolleySafetyNet::kStallBeforeRecall / dt);
    const int recallStep = bendStep + afterBend;
    struct Case {
        const char* what;
        int progressAt;        // the step at which the counter moves (-1: never)
        int firingUntil;       // the volley fires up to this step
        int bendAt, recallAt;  // expected (-1: not within the run)
    };
    const Case cases[] = {
        {"a stalled volley", -1, 0, bendStep, recallStep},
        {"still firing for a while", -1, 100, 100 + bendStep, 100 + recallStep},
        {"progress before the bend", 300, 0, 300 + bendStep, 300 + recallStep},
        {"progress after the bend", bendStep + 50, 0, bendStep, bendStep + 50 + afterBend},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VolleySafetyNet net;
        net.Begin(0);
        int64_t progress = 0;
        std::vector<int> bends, recalls;
        for (int step = 1; step <= 3 * recallStep; ++step) {
            if (step == c.progressAt) ++progress;
            const Action a = net.Step(progress, step <= c.firingUntil, dt);
            if (a == Action::Bend) bends.push_back(step);
            if (a == Action::Recall) recalls.push_back(step);
        }
        ASSERT_FALSE(bends.empty());
        ASSERT_FALSE(recalls.empty());
        EXPECT_EQ(bends.front(), c.bendAt);
        EXPECT_EQ(recalls.front(), c.recallAt);
        EXPECT_EQ(bends.size(), 1u);
        EXPECT_EQ(recalls.size(), 1u);
    }
}

// Records what the net did, and where the balls were when it acted.
struct NetLog {
    std::vector<Action> actions;
    std::vector<std::vector<Vec3>> where;
    std::vector<double> at;  // game seconds since the shot
};

class VolleySafetyNetTest : public RoundTest {
protected:
    void Watch() {
        parts.ballManager->m_onSafetyNet = [this](Action a, const std::vector<Vec3>& where) {
            net.actions.push_back(a);
            net.where.push_back(where);
            net.at.push_back(platform::Time::time() - shotAt);
        };
    }
    void Shoot(Vec3 target) {
        shotAt = platform::Time::time();
        ShootAt(target);
        ASSERT_EQ(Data::Ingame().m_state, GAME_STATE::SHOT);
    }
    int Count(Action a) const {
        return static_cast<int>(std::count(net.actions.begin(), net.actions.end(), a));
    }
    static Vec3 CellCentre(int x, int y) {
        return {-GameField::kFieldWidth * 0.5f + 0.325f + 0.65f * x, GameField::kFloorY + 0.65f * y + 0.32f,
                0};
    }

    NetLog net;
    double shotAt = 0;
};

// Game seconds from the shot until the last ball of `balls` has left.
double FiringTime(size_t balls) {
    return static_cast<double>(balls - 1) * GameBallManager::kStepsBetweenBalls *
           platform::Time::fixedDeltaTime();
}

TEST_F(VolleySafetyNetTest, BallsShuttlingBetweenAMoveTileAndACornerAreBentAndThoseCaughtAgainCalledBack) {
    StartLevel(16);  // a move tile whose 45-degree path runs into the top-right corner and back
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    Watch();
    const size_t balls = parts.ballManager->TotalCount();
    Shoot(CellCentre(4, 6));
    ASSERT_TRUE(RunUntil([] { return Data::Ingame().m_state != GAME_STATE::SHOT; }, 60))
        << "the volley ended";

    ASSERT_EQ(net.actions, (std::vector<Action>{Action::Bend, Action::Recall}));
    EXPECT_GE(net.at[0], FiringTime(balls) + VolleySafetyNet::kStallBeforeBend);
    EXPECT_GE(net.at[1] - net.at[0], VolleySafetyNet::kStallBeforeRecall - 0.01);
    // Every ball was on the tile's diagonal when it was bent; the bend freed some of them (they
    // landed), and the tile caught the others on the same loop again.
    ASSERT_EQ(net.where[0].size(), balls);
    const Vec3 tile = CellCentre(4, 6);
    for (const Vec3& p : net.where[0]) EXPECT_NEAR((p.y - tile.y) - (p.x - tile.x), 0, 0.05f);
    EXPECT_GT(net.where[1].size(), 0u);
    EXPECT_LT(net.where[1].size(), balls);
    EXPECT_EQ(sound.Count(SOUND_EFFECT_TYPE::ballCollect), 1) << "the retrieve button's sound";
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    EXPECT_EQ(parts.ballManager->WaitCount(), balls);
}

TEST_F(VolleySafetyNetTest, BallsWalledInBehindAGateAreCalledBackAsTheRetrieveButtonDoes) {
    StartLevel(17);  // the gate above the launch point leads into a cell closed by unbreakable bricks
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    Watch();
    const size_t balls = parts.ballManager->TotalCount();
    const Vec3 launch = parts.ballManager->GetStartBallPosi();
    Shoot(launch + Vec3{0, 5, 0});
    ASSERT_TRUE(RunUntil([] { return Data::Ingame().m_state != GAME_STATE::SHOT; }, 60))
        << "the volley ended";

    // The bend cannot free them; the recall follows once the bend has brought nothing.
    ASSERT_EQ(net.actions, (std::vector<Action>{Action::Bend, Action::Recall}));
    EXPECT_GE(net.at[0], FiringTime(balls) + VolleySafetyNet::kStallBeforeBend);
    EXPECT_NEAR(net.at[1] - net.at[0], VolleySafetyNet::kStallBeforeRecall, 0.05);
    const Vec3 pocket = CellCentre(8, 9);
    ASSERT_EQ(net.where[1].size(), balls);
    for (const Vec3& p : net.where[1]) {
        EXPECT_NEAR(p.x, pocket.x, 0.33f);
        EXPECT_NEAR(p.y, pocket.y, 0.33f);
    }
    EXPECT_EQ(sound.Count(SOUND_EFFECT_TYPE::ballCollect), 1) << "the retrieve button's sound";
    // No ball landed: the balls wait where they left, as after the button.
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    EXPECT_EQ(parts.ballManager->WaitCount(), balls);
    EXPECT_EQ(parts.ballManager->GetStartBallPosi(), launch);
}

}  // namespace
}  // namespace roundtest
