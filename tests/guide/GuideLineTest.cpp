// The aim guide's path on the real physics against the field's walls, floor, a brick and a buff
// tile's trigger; and the drawing of a path with its pooled markers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "guide/BallDirectionLine.h"
#include "guide/GuideLineDontMove.h"
#include "guide/GuideTemplates.h"
#include "platform/ColliderShapes.h"
#include "platform/Layers.h"
#include "platform/Node.h"
#include "platform/PhysicsWorld.h"
#include "platform/World.h"
#include "tables/Data.h"
#include "tables/GameLayers.h"
#include "tables/IngameData.h"

namespace {

using platform::Node;
using platform::Vec2;
using platform::Vec3;

// The field of a round: 7.15 wide, its floor at -4.6 and its top wall 13 rows of 0.65 above.
constexpr float kLeft = -3.575f, kRight = 3.575f, kFloor = -4.6f, kTop = -4.6f + 13 * 0.65f;
constexpr Vec3 kLaunch{0, -4.47f, 0};
constexpr float kRadius = 0.11f;

class GuideLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::World::Reset();
        platform::Layers::Reset();
        platform::PhysicsWorld::Get().Install();
        GameLayers::Define();
        Data::ResetIngame();
        Data::Ingame().mapX = 11;
        const float t = 0.5f;
        Box("Left", GameLayers::wall, {kLeft - t / 2, 0}, {t, 20});
        Box("Right", GameLayers::wall, {kRight + t / 2, 0}, {t, 20});
        Box("Top", GameLayers::wall, {0, kTop + t / 2}, {10, t});
        Box("Floor", GameLayers::end, {0, kFloor - 0.04f - t / 2}, {10, t});
        line = GuideTemplates::CreateDirectionLine(nullptr);
        line->ChangeDistance();
        line->SetRadius(11);
        Frame();
    }
    void TearDown() override {
        platform::World::Reset();
        Data::ResetIngame();
    }

    static Node* Box(const char* name, int layer, Vec2 centre, Vec2 size, bool trigger = false) {
        Node* node = Node::Create(name);
        node->SetLayer(layer);
        node->SetPosition({centre.x, centre.y, 0});
        node->AddBehaviour<platform::BoxCollider>(size)->SetTrigger(trigger);
        return node;
    }
    static void Frame() { platform::World::Get().RunFrame(1.f / 60.f); }

    // Shows the line at `from`, points it and draws.
    void Aim(Vec3 from, Vec2 direction, bool isGuide = false) {
        line->node()->SetActive(true);
        line->node()->SetPosition(from);
        line->SetDirectionPosition(direction.Normalized(), isGuide);
        Frame();
    }
    std::vector<Vec2> Path() const {
        std::vector<Vec2> points;
        for (int i = 0; i < line->pointCount(); ++i)
            points.push_back(line->points()[static_cast<size_t>(i)].xy());
        return points;
    }
    GuideLineDontMove* drawer() const { return line->m_guideLineDontMove; }

    BallDirectionLine* line = nullptr;
};

void ExpectPath(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 2e-3f) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 2e-3f) << "point " << i;
    }
}

// The first point keeps 0.3 clear of the launch point, towards the second.
Vec2 Start(Vec3 from, Vec2 toward) {
    const Vec2 o{from.x, from.y};
    return o + (toward - o).Normalized() * 0.3f;
}

TEST_F(GuideLineTest, ThePathReflectsOffTheWallsAndPassesBricksAndTiles) {
    // A brick and a buff tile's trigger straight above the launch point: passed through.
    Box("Brick", GameLayers::block, {0, 0}, {0.64f, 0.64f});
    Box("Tile", GameLayers::Default, {0, 1.5f}, {0.6f, 0.6f}, true);

    // Straight up: to the top wall, then a stub straight down; nothing within 1.0 below the top,
    // so the stub is 2.0 long.
    Aim(kLaunch, {0, 1});
    const Vec2 top{0, kTop - kRadius};
    ExpectPath(Path(), {Start(kLaunch, top), top, top - Vec2{0, 2}});

    // Into the top-right corner: the side wall first, and the stub meets the top wall within 1.0.
    const Vec3 corner{3.0f, 3.0f, 0};
    Aim(corner, {1, 1});
    const Vec2 side{kRight - kRadius, 3.0f + (kRight - kRadius - 3.0f)};
    const float up = kTop - kRadius - side.y;
    const Vec2 end{side.x - up, kTop - kRadius};
    ExpectPath(Path(), {Start(corner, side), side, end});

    // The left wall at a shallow angle: the stub along the bounce runs 2.0 into the open.
    const Vec3 low{0, -3.0f, 0};
    const Vec2 d = Vec2{-3, 1}.Normalized();
    Aim(low, d);
    const float t = (kLeft + kRadius - low.x) / d.x;
    const Vec2 hit{kLeft + kRadius, low.y + d.y * t};
    ExpectPath(Path(), {Start(low, hit), hit, hit + Vec2{-d.x, d.y} * 2.f});
}

// The ball count's label beside the launch point: a flat aim's first dot starts past it, a steep
// aim that leaves it aside keeps the usual start.
TEST_F(GuideLineTest, TheDrawingStartsClearOfTheCountLabel) {
    const Vec3 from{0, -3.0f, 0};
    line->SetClearArea({0.1f, -3.15f}, {0.7f, -2.85f});  // right of the launch point
    const Vec2 flat = Vec2{1, 0.2f}.Normalized();
    Aim(from, flat);
    const Vec2 first = Path()[0];
    EXPECT_GT(first.x, 0.7f) << "past the label's right edge";
    EXPECT_NEAR(first.y - from.y, flat.y / flat.x * (first.x - from.x), 1e-3f) << "still on the aim";

    Aim(from, {-1, 0.2f});  // away from the label
    ExpectPath({Path()[0]}, {Start(from, Path()[1])});
    Aim(from, {0.2f, 1});  // steep: passes above it
    ExpectPath({Path()[0]}, {Start(from, Path()[1])});

    line->SetClearArea({1, 1}, {0, 0});
    Aim(from, flat);
    ExpectPath({Path()[0]}, {Start(from, Path()[1])});
}

TEST_F(GuideLineTest, TheFloorEndsThePathAndGuideModeCastsOnceStraight) {
    // Pointed down (a drag cannot aim so, but a bounce could): the floor ends it, no bounce.
    const Vec3 from{1, -3, 0};
    Aim(from, {0, -1});
    const Vec2 floor{1, kFloor - 0.04f + kRadius};
    ExpectPath(Path(), {Start(from, floor), floor});

    // Guide mode: one cast of 8, no bounce; it ends 8 on when nothing is within 8.
    Aim(kLaunch, {0.2f, 1}, true);
    const Vec2 d = Vec2{0.2f, 1}.Normalized();
    const Vec2 end = Vec2{kLaunch.x, kLaunch.y} + d * 8.f;
    ExpectPath(Path(), {Start(kLaunch, end), end});
    // And stops at a wall within 8 without reflecting.
    const Vec3 near{2.5f, -3, 0};
    Aim(near, {1, 1}, true);
    const Vec2 side{kRight - kRadius, -3 + (kRight - kRadius - 2.5f)};
    ExpectPath(Path(), {Start(near, side), side});
}

TEST_F(GuideLineTest, TheCastRadiusShrinksWithWiderMaps) {
    Data::Ingame().mapX = 22;
    line->SetRadius(11);
    EXPECT_FLOAT_EQ(line->radius(), 0.055f);
    Aim(kLaunch, {0, 1});
    EXPECT_NEAR(line->points()[1].pos_y, kTop - 0.055f, 2e-3f);
}

TEST_F(GuideLineTest, TheLineFollowsANewLaunchPoint) {
    Aim(kLaunch, {0, 1});
    // Shown again elsewhere with the same direction: the path starts at the new point.
    line->node()->SetActive(false);
    Frame();
    Aim({1.5f, kLaunch.y, 0}, {0, 1});
    EXPECT_NEAR(line->points()[1].pos_x, 1.5f, 1e-4f);
    line->node()->SetPosition({-2.f, kLaunch.y, 0});
    Frame();
    EXPECT_NEAR(line->points()[1].pos_x, -2.f, 1e-4f);
}

TEST_F(GuideLineTest, TheDrawingPutsDotsEveryGapAndARingAtTheBounce) {
    Aim(kLaunch, {0, 1});
    const std::vector<Vec2> path = Path();
    ASSERT_EQ(path.size(), 3u);
    // One dot every m_gap while short of the segment's end.
    auto dots = [&](Vec2 a, Vec2 b) {
        int n = 0;
        while ((b - a).Length() - static_cast<float>(n + 1) * drawer()->m_gap > 0) ++n;
        return n;
    };
    EXPECT_EQ(drawer()->CountFirstDotsInUse(), dots(path[0], path[1]));
    EXPECT_GT(drawer()->CountFirstDotsInUse(), 10);
    EXPECT_EQ(drawer()->CountDotsInUse() - drawer()->CountFirstDotsInUse(), dots(path[1], path[2]));
    ASSERT_EQ(drawer()->CountBounceMarkersInUse(), 1);

    // The arrow leads the first segment, turned to it; the ring sits on the bounce, doubled.
    Node* arrow = drawer()->m_objArrow;
    ASSERT_TRUE(arrow->activeInHierarchy());
    EXPECT_NEAR(arrow->position().y, path[0].y + 0.05f, 1e-4f);
    EXPECT_NEAR(arrow->rotationZ(), 0.f, 1e-3f);
    Node* show = drawer()->node()->Find("Show");
    Node* ring = nullptr;
    for (int i = 0; i < show->childCount(); ++i)
        if (show->GetChild(i)->name() == "BigAim") ring = show->GetChild(i);
    ASSERT_TRUE(ring);
    EXPECT_NEAR(ring->position().y, path[1].y, 1e-4f);
    EXPECT_FLOAT_EQ(ring->localScale().x, 2.f);

    // Aimed to the right: the arrow turns with it; markers are taken from the pools, not made.
    const int made = drawer()->CountMarkers();
    Aim(kLaunch, {1, 1});
    EXPECT_NEAR(arrow->rotationZ(), -45.f, 1e-3f);
    Aim(kLaunch, {0, 1});
    EXPECT_EQ(drawer()->CountMarkers(), made);
    EXPECT_EQ(drawer()->node()->Find("Hide")->childCount() + show->childCount(), made);
}

TEST_F(GuideLineTest, ASegmentShorterThanTheGapGetsNoDotsButItsBounceRing) {
    line->node()->SetActive(true);
    std::array<GuidePointData, BallDirectionLine::kMaxPoints> points{};
    points[0] = GuidePointData(Vec2{0, 0});
    points[1] = GuidePointData(Vec2{0, 2.2f});
    points[2] = GuidePointData(Vec2{0.3f, 2.2f});
    drawer()->SetPosition(points);
    EXPECT_EQ(drawer()->CountFirstDotsInUse(), 4);
    EXPECT_EQ(drawer()->CountDotsInUse(), 4);
    EXPECT_EQ(drawer()->CountBounceMarkersInUse(), 1);
}

}  // namespace
