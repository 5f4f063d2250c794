// Buff tiles in whole rounds: a volley fired straight up through a tile, what the tile does while
// the balls pass it and when it leaves the field (at once, at the turn's end or never).
#include <fstream>
#include <functional>
#include <set>

#include "field/GameBuffItem.h"
#include "nlohmann/json.hpp"
#include "platform/PhysicsBody.h"
#include "round/GameBallItem.h"
#include "round/RoundFixture.h"
#include "tables/GameLayers.h"

namespace roundtest {
namespace {

using Json = nlohmann::json;

// The tile stands in the launch column, three rows up; bricks stand where each laser reaches.
constexpr int kTileX = 5, kTileY = 3;
// Seen from the tile at (5, 3): (0, 3) lies in its row, (5, 10) in its column, (7, 5) on its
// diagonal two cells away, and (6, 4) is its diagonal neighbour. Which of them lose points
// therefore tells the laser shapes apart; the circle reaches only the neighbour.
const std::vector<std::pair<int, int>> kBricks = {{0, 3}, {5, 10}, {7, 5}, {6, 4}};
constexpr int kBrickHp = 100;

// When the tile's cell lets go of it: during the volley, on the way to the next turn, or not
// within the one turn the test plays.
enum class Leaves { AtOnce, AtTurnEnd, Never };

class BuffRoundTest : public RoundTest {
protected:
    // Puts the temporary map folder in front of the resource roots the base fixture set up and
    // keeps those behind it, so the rest of the game's data can still be found.
    void SetUp() override {
        RoundTest::SetUp();
        std::vector<std::filesystem::path> roots{m_maps.Path()};
        for (const auto& root : platform::Resources::Roots()) roots.push_back(root);
        platform::Resources::SetRoots(roots);
    }

    // Writes the map of `level`: the tile (and a gate entry's exit) and the bricks.
    void WriteMap(int level, BUFF_TYPE type, const std::vector<std::pair<int, int>>& bricks = kBricks) {
        Json map = {{"l", level}, {"w", 11}, {"h", 13}, {"br", Json::array()}, {"bu", Json::array()}};
        for (auto [x, y] : bricks)
            map["br"].push_back({{"x", x},
                                 {"y", y},
                                 {"hp", kBrickHp},
                                 {"w", 1},
                                 {"h", 1},
                                 {"t", 0},
                                 {"c", 1},
                                 {"r", 0},
                                 {"e", -1}});
        map["bu"].push_back({{"x", kTileX}, {"y", kTileY}, {"buff", static_cast<int>(type)}});
        // An entry needs an exit on the field. The exit's enum value is taken to be one above its
        // entry's, so the two must stay next to each other in BUFF_TYPE.
        if (IsGateEnter(type))
            map["bu"].push_back({{"x", 9}, {"y", 9}, {"buff", static_cast<int>(type) + 1}});
        const auto dir = m_maps.Path() / "Table" / "Output";
        std::filesystem::create_directories(dir);
        char name[32];
        // The number is padded to four digits, so level 41 becomes level_0041.json.
        std::snprintf(name, sizeof name, "level_%04d.json", level);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before StartLevel reads it.
        std::ofstream(dir / name) << map.dump();
    }
    static bool IsGateEnter(BUFF_TYPE type) {
        return type == BUFF_TYPE::GATE_01_ENTER || type == BUFF_TYPE::GATE_02_ENTER ||
               type == BUFF_TYPE::GATE_03_ENTER;
    }
    static std::shared_ptr<GameTileData> TileAt(int x, int y) {
        return Data::Ingame().m_arrayTiles[static_cast<size_t>(x)][static_cast<size_t>(y)];
    }
    // A broken brick gives -1, which is also below kBrickHp, so it counts as hit in the laser
    // comparison.
    static int HpAt(int x, int y) {
        auto brick = BrickAt(x, y);
        return brick ? brick->hp : -1;
    }
    // True when some ball in flight meets the condition.
    bool AnyShotBall(const std::function<bool(GameBallItem*)>& test) const {
        for (const auto& ref : parts.ballManager->shotBalls())
            if (GameBallItem* ball = ref.get(); ball && test(ball)) return true;
        return false;
    }

private:
    testsupport::TempDir m_maps;
};

// Each case plays one turn on a level of its own: shoot, watch 20 frames, retrieve the balls, then
// look at the field after it has moved down. Tiles are compared by pointer, so another tile of the
// same type in the cell would not pass for the one that was there.
TEST_F(BuffRoundTest, EveryTileActsOnThePassingBallsAndLeavesByItsRule) {
    using Bricks = std::vector<std::pair<int, int>>;
    using Check = std::function<bool(GameBallItem*)>;
    const Check none;
    // Both components of a unit vector along a diagonal have the size 0.7071. The signs are
    // dropped, so this accepts all four diagonals and does not tell the move tiles' directions
    // apart.
    const Check diagonal = [](GameBallItem* b) {
        platform::Vec2 v = b->m_rigidbody2D->velocity().Normalized();
        return std::abs(std::abs(v.x) - 0.7071f) < 1e-3f && std::abs(std::abs(v.y) - 0.7071f) < 1e-3f;
    };
    // The volley is fired straight up with almost no sideways part, so a clear x component shows
    // that the tile turned the ball.
    const Check turned = [](GameBallItem* b) { return std::abs(b->direction().x) > 0.05f; };
    const Check splash = [](GameBallItem* b) { return b->node()->layer() == GameLayers::ballSplash; };
    auto gate = [](const char* tag) { return [tag](GameBallItem* b) { return b->node()->tag() == tag; }; };
    // The defaults let a row name only what its tile does. An empty ball check means there is no
    // effect on the balls to look for.
    struct Case {
        BUFF_TYPE type;
        Leaves leaves;
        Bricks lasered = {};  // bricks hit by the tile's laser
        Check ball = {};      // some ball in flight shows the effect
        int addBalls = 0;
    };
    const Case cases[] = {
        {BUFF_TYPE::ADD_BALL_1, Leaves::AtOnce, {}, {}, 1},
        {BUFF_TYPE::ADD_BALL_2, Leaves::AtOnce, {}, {}, 2},
        {BUFF_TYPE::ADD_BALL_3, Leaves::AtOnce, {}, {}, 3},
        {BUFF_TYPE::ADD_BALL_4, Leaves::AtOnce, {}, {}, 4},
        {BUFF_TYPE::ADD_BALL_5, Leaves::AtOnce, {}, {}, 5},
        {BUFF_TYPE::LASER_UPDOWN, Leaves::AtTurnEnd, {{5, 10}}},
        {BUFF_TYPE::LASER_LEFTRIGHT, Leaves::AtTurnEnd, {{0, 3}}},
        {BUFF_TYPE::LASER_CROSS, Leaves::AtTurnEnd, {{0, 3}, {5, 10}}},
        {BUFF_TYPE::LASER_X, Leaves::AtTurnEnd, {{7, 5}, {6, 4}}},
        {BUFF_TYPE::LASER_CIRCLE, Leaves::AtTurnEnd, {{6, 4}}},
        {BUFF_TYPE::RANDOM_90, Leaves::AtTurnEnd, {}, turned},
        {BUFF_TYPE::RANDOM_360, Leaves::AtTurnEnd, {}, turned},
        {BUFF_TYPE::MOVING_BAR, Leaves::AtTurnEnd},
        {BUFF_TYPE::SPLASH_ENERGY, Leaves::AtOnce},
        {BUFF_TYPE::GATE_01_ENTER, Leaves::Never, {}, gate("g1/")},
        {BUFF_TYPE::GATE_02_ENTER, Leaves::Never, {}, gate("g2/")},
        {BUFF_TYPE::GATE_03_ENTER, Leaves::Never, {}, gate("g3/")},
        {BUFF_TYPE::GATE_01_EXIT, Leaves::Never},
        {BUFF_TYPE::MOVE_LEFT_UP, Leaves::Never, {}, diagonal},
        {BUFF_TYPE::MOVE_RIGHT_UP, Leaves::Never, {}, diagonal},
        {BUFF_TYPE::MOVE_RIGHT_DOWN, Leaves::Never, {}, diagonal},
        {BUFF_TYPE::MOVE_LEFT_DOWN, Leaves::Never, {}, diagonal},
        {BUFF_TYPE::SPLASH_BALL, Leaves::AtTurnEnd, {}, splash},
    };
    // Raised before use, so the first case plays level 41. Numbers may overlap with those of other
    // tests, because each test has its own temporary folder.
    int level = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumText::Name(c.type)));
        WriteMap(++level, c.type);
        StartLevel(level);
        ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
        auto tile = std::dynamic_pointer_cast<GameBuffData>(TileAt(kTileX, kTileY));
        ASSERT_TRUE(tile && tile->buffItem);
        // Taken before the shot, so that the count at the next turn is compared with the balls
        // that began this one.
        const int volley = static_cast<int>(parts.ballManager->WaitCount());

        // A few balls pass the tile (the first one a third of a second ago).
        ShootUp();
        // Starts true when there is nothing to look for. Otherwise the balls are examined after
        // each frame, because a ball that shows the effect may have left the flight by the last
        // one.
        bool effectSeen = !c.ball;
        for (int i = 0; i < 20; ++i) {
            Frame();
            if (c.ball && AnyShotBall(c.ball)) effectSeen = true;
        }
        EXPECT_TRUE(effectSeen) << "the passing balls show the tile's effect";
        EXPECT_EQ(TileAt(kTileX, kTileY) == tile, c.leaves != Leaves::AtOnce) << "taken at once or kept";
        // The bricks stand off the straight path (balls the tile turns may meet them).
        const bool straight = !c.ball;
        // For tiles that act on the balls the list is empty and no brick is checked. For the rest,
        // each brick must have lost points exactly when the case names it, so a laser reaching too
        // far fails as well.
        for (auto [x, y] : straight ? kBricks : Bricks{}) {
            const bool lasered =
                std::find(c.lasered.begin(), c.lasered.end(), std::pair{x, y}) != c.lasered.end();
            EXPECT_EQ(HpAt(x, y) < kBrickHp, lasered) << "brick (" << x << ", " << y << ")";
        }
        EXPECT_EQ(Data::Ingame().addBallWithBuff, c.addBalls);

        // The turn ends; the field moves down a row.
        parts.gameManager->RetrieveBall();
        ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
        // The field has moved down once, so a tile that stays is now in row 2.
        const bool kept = TileAt(kTileX, kTileY - 1) == tile;
        EXPECT_EQ(kept, c.leaves == Leaves::Never) << "moved down with the field, or gone";
        if (kept) EXPECT_FALSE(tile->isCollision) << "a tile that stays is not marked as touched";
        // The collected balls join the next volley: ADD_BALL_3 makes it three larger, and tiles
        // that add none leave it unchanged.
        EXPECT_EQ(static_cast<int>(parts.ballManager->WaitCount()), volley + c.addBalls);
        if (c.type == BUFF_TYPE::SPLASH_ENERGY) EXPECT_EQ(Data::Ingame().splashEnergyCount, 1);
        // The frame after the destruction lets the old round go before the next case starts a new
        // one in the same world.
        parts.root->Destroy();
        Frame();
    }
}

TEST_F(BuffRoundTest, AnUndoneVolleyBringsAnAddBallTileBackAndTakesItsBallsAgain) {
    WriteMap(60, BUFF_TYPE::ADD_BALL_3);
    StartLevel(60);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    auto tile = TileAt(kTileX, kTileY);
    ShootUp();
    // Waits for the ball to reach the tile, since undoing earlier would leave nothing to restore.
    ASSERT_TRUE(RunUntil([&] { return TileAt(kTileX, kTileY) == nullptr; }, 2))
        << "gone when a ball touches it";
    EXPECT_EQ(Data::Ingame().addBallWithBuff, 3);
    parts.gameManager->RestoreStage();
    // The same record must return to its cell, not a new one of the same type, and the three balls
    // it gave are taken off the count.
    EXPECT_EQ(TileAt(kTileX, kTileY), tile);
    EXPECT_EQ(Data::Ingame().addBallWithBuff, 0);
    Frames(30);  // the balls roll back
    auto* buff = tile->As<GameBuffData>();
    ASSERT_TRUE(buff->buffItem);
    EXPECT_TRUE(buff->buffItem->node()->activeInHierarchy());
}

TEST_F(BuffRoundTest, AMoveTileStaysUntilItReachesTheBottomRow) {
    // The single brick stands far up in column 0, away from the launch column. After three turns
    // it has come down from row 11 to row 8, so it neither ends the round nor gets in the volley's
    // way.
    WriteMap(61, BUFF_TYPE::MOVE_RIGHT_UP, {{0, 11}});
    StartLevel(61);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    auto tile = TileAt(kTileX, kTileY);
    // The tile starts in row 3 and is expected in rows 2 and 1 after the first two turns. The
    // third turn would bring it to row 0, where it must be gone.
    for (int row = kTileY - 1; row >= 0; --row) {
        ShootUp();
        Frames(20);
        parts.gameManager->RetrieveBall();
        ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
        EXPECT_EQ(TileAt(kTileX, row) == tile, row > 0) << "row " << row;
    }
}

// The field of tests/fixtures/buffs (level 2): every tile type at once, a laser brick among the
// bricks. Turn after turn the grid and the tile objects must agree.
TEST_F(BuffRoundTest, AFieldOfEveryTileTypeStaysConsistentTurnAfterTurn) {
    std::vector<std::filesystem::path> roots{testsupport::Fixture("buffs")};
    for (const auto& root : platform::Resources::Roots()) roots.push_back(root);
    platform::Resources::SetRoots(roots);
    StartLevel(2);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));

    // Compares grid and objects in both directions: each buff tile must have an active object at
    // its cell, and each object found must belong to a tile. A failed ASSERT leaves only this
    // lambda; the test itself goes on with the next turn.
    auto check = [&](int turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        const auto& data = Data::Ingame();
        std::set<const GameBuffItem*> bound;
        for (int x = 0; x < data.mapX; ++x)
            for (int y = 0; y < data.mapY; ++y) {
                auto buff = std::dynamic_pointer_cast<GameBuffData>(TileAt(x, y));
                if (!buff) continue;
                GameBuffItem* item = buff->buffItem.get();
                ASSERT_TRUE(item) << EnumText::Name(buff->type) << " at " << x << ", " << y;
                EXPECT_TRUE(item->node()->activeInHierarchy());
                EXPECT_EQ(item->buffData(), buff) << "the object shows this tile";
                EXPECT_EQ(buff->posiX, x);
                EXPECT_EQ(buff->posiY, y);
                // Cells are 0.65 units apart, so column 5 lies at x = 3.25.
                EXPECT_NEAR(item->node()->localPosition().x, 0.65f * static_cast<float>(x), 1e-3f);
                EXPECT_NEAR(item->node()->localPosition().y, 0.65f * static_cast<float>(y), 1e-3f);
                EXPECT_FALSE(buff->isCollision);
                // Line lasers must own a laser effect, and the other types must not.
                EXPECT_EQ(item->effectLaser() != nullptr, GameBuffItem::IsLineLaser(buff->type));
                bound.insert(item);
                if (IsGateEnter(buff->type)) {
                    platform::Node* out = item->GetOutTransform();
                    ASSERT_TRUE(out) << "every entry here has its exit";
                    auto* exit = out->GetBehaviour<GameBuffItem>();
                    ASSERT_TRUE(exit && exit->buffData());
                    EXPECT_EQ(static_cast<int>(exit->buffData()->type), static_cast<int>(buff->type) + 1);
                }
            }
        // No tile object is shown that the grid does not hold.
        std::vector<GameBuffItem*> shown;
        parts.brickManager->transRootBlock()->GetBehavioursInChildren(shown);
        for (GameBuffItem* item : shown) EXPECT_TRUE(bound.count(item)) << "a stray tile object";
        // The round starts with 50 balls, and each ball gained from a tile must show in the
        // waiting count.
        EXPECT_EQ(static_cast<int>(parts.ballManager->WaitCount()), 50 + data.addBallWithBuff);
    };
    check(0);
    const Vec3 targets[] = {{-2, 0, 0}, {2, 0, 0}, {0.5f, 3, 0}, {-3, -2, 0}, {3, -2, 0}, {-0.5f, 3, 0}};
    int turn = 0;
    for (const Vec3& target : targets) {
        ShootAt(target);
        ASSERT_EQ(Data::Ingame().m_state, GAME_STATE::SHOT);
        // Waits in two steps, first for the volley to end and then for a state in which the turn
        // is settled. Between them the field is still moving down, and grid and objects could
        // disagree for a while.
        ASSERT_TRUE(RunUntil([] { return Data::Ingame().m_state != GAME_STATE::SHOT; }, 60))
            << "the volley ends";
        ASSERT_TRUE(RunUntil(
            [] {
                const GAME_STATE s = Data::Ingame().m_state;
                return s == GAME_STATE::READY || s == GAME_STATE::DIE || s == GAME_STATE::CLEAR;
            },
            20));
        // A lost or cleared field ends the loop early. The check on turn after the loop makes sure
        // that at least three turns were compared.
        if (Data::Ingame().m_state != GAME_STATE::READY) break;
        check(++turn);
    }
    EXPECT_GE(turn, 3);
    // Without a collected tile the ball count in the check would be 50 on each turn and prove
    // little.
    EXPECT_GT(Data::Ingame().addBallWithBuff, 0) << "the volleys met add-ball tiles";
}

}  // namespace
}  // namespace roundtest
