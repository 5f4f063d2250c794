/*
 * Runs SplitConvex over a table of outlines and checks the number, size, winding and total area of
 * the pieces. Outlines that cannot be split, such as crossing, flat or non-finite ones, must yield
 * no pieces at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/PhysicsPolygon.h"

using namespace platform;

namespace {

// The angle grows with the index, so the points run counterclockwise, starting on the positive x
// axis.
std::vector<Vec2> RegularPolygon(int n, float radius) {
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return pts;
}

bool ConvexCounterClockwise(const std::vector<Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        // The cross product of two edges from a is negative for a right turn. The small tolerance
        // lets straight corners and rounding errors pass.
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-6f) return false;
    }
    return true;
}

TEST(PhysicsPolygonTest, SplitsIntoConvexPiecesThatCoverTheOutline) {
    struct Case {
        std::string name;
        std::vector<Vec2> outline;
        size_t pieces;     // expected count, 0 = refused
        size_t maxPoints;  // of any piece
    };
    std::vector<Vec2> lShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    std::vector<Vec2> clockwise{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // The midpoint (0.5, 0) and the closing repeat of (0, 0) must go, which leaves 4 of the 6
    // points.
    std::vector<Vec2> withMidpoints{{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    std::vector<Vec2> arrow{{0, 0}, {2, 1}, {0, 2}, {0.5f, 1}};
    // A cut adds its two end points to both sides, so the 12-gon's pieces hold 12 + 2 = 14 points
    // together, which fits two pieces of at most 8.
    const Case cases[] = {
        {"triangle", {{0, 0}, {0.64f, 0}, {0, 0.64f}}, 1, 3},
        {"clockwise square", clockwise, 1, 4},
        {"straight and repeated points dropped", withMidpoints, 1, 4},
        {"12-gon", RegularPolygon(12, 1), 2, 8},
        {"L", lShape, 2, 4},
        {"arrow", arrow, 2, 3},
        {"bowtie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 0, 0},
        {"two points", {{0, 0}, {1, 0}}, 0, 0},
        {"flat", {{0, 0}, {1, 0}, {2, 0}}, 0, 0},
        {"not a number", {{0, 0}, {NAN, 0}, {0, 1}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pieces = PhysicsPolygon::SplitConvex(c.outline, 8, 0.005f);
        ASSERT_EQ(pieces.size(), c.pieces);
        if (c.pieces == 0) continue;
        float total = 0;
        for (const auto& piece : pieces) {
            EXPECT_GE(piece.size(), 3u);
            EXPECT_LE(piece.size(), c.maxPoints);
            EXPECT_TRUE(ConvexCounterClockwise(piece));
            total += PhysicsPolygon::SignedArea(piece);
        }
        // A clockwise outline has a negative area while its pieces are counterclockwise, hence the
        // absolute value: the square gives -1 against a total of 1.
        EXPECT_NEAR(total, std::fabs(PhysicsPolygon::SignedArea(c.outline)), 1e-4);
    }
}

}  // namespace
