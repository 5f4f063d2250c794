/*
 * Stress test for fast balls among bricks and thin walls. It builds a random but repeatable field,
 * fires the balls upwards from the free space below the bricks, and after every step compares each
 * ball's centre with the walls and bricks. Two checks work together: the distance to a brick
 * catches a ball that ends a step inside it, and the path since the last step catches one that
 * went right through.
 */
#include <algorithm>
#include <cmath>
#include <random>

#include "PhysicsTestScene.h"

using namespace physicstest;

namespace {

class PhysicsTunnelTest : public PhysicsTest {};

struct Rect {
    float x0, y0, x1, y1;
    // Zero for a point inside; outside, an axis on which the point lies within the rectangle adds
    // nothing. For a square from 0 to 0.64 the point (1, 0.3) gives dx = 0.36, dy = 0 and a
    // distance of 0.36.
    float DistanceTo(Vec2 p) const {
        float dx = std::max({x0 - p.x, 0.f, p.x - x1});
        float dy = std::max({y0 - p.y, 0.f, p.y - y1});
        return std::sqrt(dx * dx + dy * dy);
    }
    // Whether the segment a-b crosses the rectangle (slab clipping).
    bool Crosses(Vec2 a, Vec2 b) const {
        // The part of the segment still inside all slabs seen so far; each axis can only narrow
        // it, and once it is empty there is no crossing.
        float t0 = 0, t1 = 1;
        const float d[2] = {b.x - a.x, b.y - a.y}, o[2] = {a.x, a.y}, lo[2] = {x0, y0}, hi[2] = {x1, y1};
        for (int k = 0; k < 2; ++k) {
            // Parallel to this slab, where dividing would blow up: the segment is either within it
            // all along or never.
            if (std::fabs(d[k]) < 1e-9f) {
                if (o[k] < lo[k] || o[k] > hi[k]) return false;
                continue;
            }
            float ta = (lo[k] - o[k]) / d[k], tb = (hi[k] - o[k]) / d[k];
            if (ta > tb) std::swap(ta, tb);
            t0 = std::max(t0, ta);
            t1 = std::min(t1, tb);
            if (t0 > t1) return false;
        }
        return true;
    }
};

TEST_F(PhysicsTunnelTest, BallsAtTwiceTheGameSpeedNeverPassThroughBricksOrWalls) {
    // An 11 x 13 field of 0.64 bricks at 0.65 spacing, thin walls all round, 200 balls of radius
    // 0.10 to 0.12 at 24 units/s keeping their speed, for 8 seconds.
    const float width = 11 * 0.65f, height = 13 * 0.65f, wall = 0.2f, speed = 24;
    // The fixed seed gives the same field and shots on each run, so a failure can be repeated.
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<float> unit(0, 1);

    Node* field = Node::Create("field");
    Box("left", {-wall / 2, height / 2}, {wall, height + 2 * wall}, kWall, field);
    Box("right", {width + wall / 2, height / 2}, {wall, height + 2 * wall}, kWall, field);
    Box("top", {width / 2, height + wall / 2}, {width + 2 * wall, wall}, kWall, field);
    Box("floor", {width / 2, -wall / 2}, {width + 2 * wall, wall}, kEnd, field);
    std::vector<Rect> bricks;
    // Row 3 begins at about y = 1.95 and the balls start no higher than 1.5, so none starts inside
    // a brick. About 40 percent of the 110 cells are filled.
    for (int row = 3; row < 13; ++row) {
        for (int col = 0; col < 11; ++col) {
            if (unit(rng) > 0.4f) continue;
            Vec2 c{0.325f + 0.65f * col, 0.325f + 0.65f * row};
            Box("brick", c, {0.64f, 0.64f}, kBlock, field);
            bricks.push_back({c.x - 0.32f, c.y - 0.32f, c.x + 0.32f, c.y + 0.32f});
        }
    }
    ASSERT_GT(bricks.size(), 30u);

    struct Shot {
        BallParts ball;
        float radius;
        Vec2 last;
    };
    std::vector<Shot> shots;
    for (int i = 0; i < 200; ++i) {
        float radius = 0.10f + 0.02f * unit(rng);
        // Angles from 10 to 170 degrees all point upwards, towards the bricks.
        float angle = (10 + 160 * unit(rng)) * kDeg2Rad;
        Vec2 start{0.3f + (width - 0.6f) * unit(rng), 0.3f + 1.2f * unit(rng)};
        auto ball = Ball("ball", start, radius, Vec2{std::cos(angle), std::sin(angle)} * speed, field);
        PhysicsBody* body = ball.body;
        ball.rec->onHit = [body, speed](const Collision&) {
            body->SetVelocity(body->velocity().Normalized() * speed);
        };
        shots.push_back({ball, radius, start});
    }

    int contacts = 0;
    // A step covers 24 x 0.02 = 0.48 units, more than twice the thickness of a wall, so the walls
    // are checked after each one.
    for (int step = 0; step < 400; ++step) {
        Steps(1);
        for (Shot& s : shots) {
            Vec2 p = s.ball.node->position().xy();
            // Box2D lets shapes overlap by its slop (0.005); a few hundredths is penetration.
            const float tolerance = 0.02f;
            ASSERT_GE(p.x, s.radius - tolerance) << "left wall, step " << step;
            ASSERT_LE(p.x, width - s.radius + tolerance) << "right wall, step " << step;
            ASSERT_GE(p.y, s.radius - tolerance) << "floor, step " << step;
            ASSERT_LE(p.y, height - s.radius + tolerance) << "top wall, step " << step;
            for (const Rect& r : bricks) {
                ASSERT_GE(r.DistanceTo(p), s.radius - tolerance) << "inside a brick, step " << step;
                ASSERT_FALSE(r.Crosses(s.last, p)) << "passed through a brick, step " << step;
            }
            s.last = p;
        }
    }
    for (const Shot& s : shots) {
        contacts += static_cast<int>(s.ball.rec->hits.size());
        EXPECT_NEAR(s.ball.body->velocity().Length(), speed, 0.01f);
    }
    // 1600 contacts come to eight per ball, or one a second on average; without this the checks
    // above could pass on balls that hardly met anything.
    EXPECT_GT(contacts, 200 * 8) << "the balls were bouncing all the time";
}

}  // namespace
