// Thousands of bounces in a chamber of bricks that never break nor move, entered and left through
// a gap in row 1 (a fixed seed for the aims): no ball leaves the field, passes through a brick, or
// is caught flying along one line, at the normal speed and at twice the speed.
#include <cmath>
#include <random>
#include <unordered_map>

#include "field/GameBrickItem.h"
#include "platform/PhysicsBody.h"
#include "round/GameBallItem.h"
#include "round/RoundFixture.h"

namespace roundtest {
namespace {

struct Box {
    Vec2 min, max;
};

bool SegmentHitsBox(Vec2 a, Vec2 b, const Box& box) {
    // Slab test on the segment a + t (b - a), t in [0, 1].
    float t0 = 0, t1 = 1;
    const float d[2] = {b.x - a.x, b.y - a.y};
    const float p[2] = {a.x, a.y};
    const float lo[2] = {box.min.x, box.min.y};
    const float hi[2] = {box.max.x, box.max.y};
    for (int i = 0; i < 2; ++i) {
        if (std::fabs(d[i]) < 1e-9f) {
            if (p[i] < lo[i] || p[i] > hi[i]) return false;
            continue;
        }
        float ta = (lo[i] - p[i]) / d[i], tb = (hi[i] - p[i]) / d[i];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

// Where one ball was over the current window of flight, to catch a ball kept on one line.
struct Track {
    Vec2 last;
    Vec2 min, max;
    double windowStart = 0;
    Vec2 lastVelocity;
};

TEST_F(RoundTest, ThousandsOfBouncesStayInsideTheFieldAndOutOfTheBricks) {
    StartLevel(13);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    const float radius = 0.11f;
    const float top = GameField::kFloorY + GameField::FieldHeight(11);
    const float half = GameField::kFieldWidth * 0.5f;

    // The bricks' cores: a ball's centre must never be there, nor cross it between two frames.
    std::vector<Box> cores;
    for (const auto& column : Data::Ingame().m_arrayTiles)
        for (const auto& tile : column) {
            auto brick = std::dynamic_pointer_cast<BaseBrickData>(tile);
            if (!brick || !brick->brickItem) continue;
            Vec3 p = brick->brickItem->node()->position();
            const float h = 0.32f - radius * 0.5f;
            cores.push_back({{p.x - h, p.y + 0.32f - h}, {p.x + h, p.y + 0.32f + h}});
        }
    ASSERT_GE(cores.size(), 40u);

    std::mt19937 rng(13);
    std::uniform_real_distribution<float> aimX(-0.6f, 0.6f);  // through the gap (columns 4 to 6)
    std::unordered_map<const GameBallItem*, Track> tracks;
    int safetyNet = 0;  // the volleys keep hitting bricks: the safety net never acts
    parts.ballManager->m_onSafetyNet = [&](VolleySafetyNet::Action, const std::vector<Vec3>&) {
        ++safetyNet;
    };
    int bouncesNormal = 0, bouncesFast = 0, turns = 0, stuck = 0, outside = 0, inside = 0;
    const double window = 3.0;  // seconds; a ball on one line is caught within it

    while ((bouncesNormal < 3000 || bouncesFast < 3000) && turns < 20) {
        ASSERT_EQ(Data::Ingame().m_state, GAME_STATE::READY) << "turn " << turns;
        tracks.clear();
        ShootAt({aimX(rng), GameField::kFloorY + 1.0f, 0});
        // Every other volley at twice the speed from its first ball (as after the speed-up timer).
        if (turns % 2 == 1) parts.ballManager->SpeedUp();
        ++turns;
        const bool ended = RunUntil(
            [&] {
                const double now = platform::Time::time();
                for (const auto& ref : parts.ballManager->shotBalls()) {
                    GameBallItem* ball = ref.get();
                    if (!ball || !ball->IsPhysicsActive()) continue;
                    const Vec3 p3 = ball->node()->position();
                    const Vec2 p{p3.x, p3.y};
                    const Vec2 v = ball->m_rigidbody2D->velocity();
                    auto [it, fresh] = tracks.try_emplace(ball, Track{p, p, p, now, v});
                    Track& t = it->second;
                    if (!fresh) {
                        if (!(v == t.lastVelocity)) (v.Length() > 13 ? bouncesFast : bouncesNormal)++;
                        for (const Box& core : cores)
                            if (SegmentHitsBox(t.last, p, core)) ++inside;
                    }
                    if (std::fabs(p.x) > half - radius + 0.01f || p.y > top - radius + 0.01f ||
                        p.y < GameField::kFloorY - GameField::kFloorGap - 0.01f)
                        ++outside;
                    t.min = {std::min(t.min.x, p.x), std::min(t.min.y, p.y)};
                    t.max = {std::max(t.max.x, p.x), std::max(t.max.y, p.y)};
                    if (now - t.windowStart >= window) {
                        if (t.max.x - t.min.x < 0.3f || t.max.y - t.min.y < 0.3f) ++stuck;
                        t.min = t.max = p;
                        t.windowStart = now;
                    }
                    t.last = p;
                    t.lastVelocity = v;
                }
                return Data::Ingame().m_state != GAME_STATE::SHOT;
            },
            180);
        ASSERT_TRUE(ended) << "turn " << turns << " never ended";
        ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10)) << "turn " << turns;
        EXPECT_EQ(parts.ballManager->TotalCount(), 50u);
    }
    EXPECT_GE(bouncesNormal, 3000);
    EXPECT_GE(bouncesFast, 3000);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(inside, 0);
    EXPECT_EQ(stuck, 0);
    EXPECT_EQ(safetyNet, 0);
}

}  // namespace
}  // namespace roundtest
