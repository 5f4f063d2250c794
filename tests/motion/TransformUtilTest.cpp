/*
 * Checks the helper that puts a node under a parent and the pair that converts between directions
 * and angles. SetParent is read back through the node's local and world placement, so a mix-up of
 * the two spaces gives different numbers. The angle functions need no world and are therefore
 * plain tests without the fixture.
 */
#include <gtest/gtest.h>

#include "MotionFixture.h"
#include "motion/TransformUtil.h"

using namespace motiontest;
using namespace Util::Transform;
using platform::Vec2;
using platform::Vec3;

using TransformUtilTest = MotionTest;

TEST_F(TransformUtilTest, SetParentResetsTheLocalPlacement) {
    platform::Node* root = platform::Node::Create("root");
    // Root and target both get values other than the defaults, so a placement that was kept, or
    // adjusted to hold its world position, differs from the expected reset.
    root->SetLocalPosition({5, 5, 0});
    root->SetLocalScale({2, 2, 1});
    target->SetLocalPosition({1, 2, 3});
    target->SetLocalEulerAngles({0, 0, 45});
    target->SetLocalScale({3, 3, 3});
    SetParent(target, root);
    EXPECT_EQ(target->parent(), root);
    EXPECT_EQ(target->localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(target->localEulerAngles(), (Vec3{0, 0, 0}));
    EXPECT_EQ(target->localScale(), (Vec3{1, 1, 1}));
}

TEST_F(TransformUtilTest, SetParentPlacesInWorldOrLocalSpace) {
    platform::Node* root = platform::Node::Create("root");
    root->SetLocalPosition({5, 0, 0});
    // The flag asks for world space: with the root at x = 5, world x = 1 is local x = -4. The call
    // below passes false, and its values are stored as local ones.
    SetParent(target, root, true, {1, 1, 0});
    EXPECT_EQ(target->position(), (Vec3{1, 1, 0}));
    EXPECT_EQ(target->localPosition(), (Vec3{-4, 1, 0}));
    platform::Node* other = platform::Node::Create("other");
    SetParent(other, root, false, {1, 1, 0}, {0, 0, 90}, {2, 2, 1});
    EXPECT_EQ(other->localPosition(), (Vec3{1, 1, 0}));
    EXPECT_EQ(other->localRotationZ(), 90.f);
    EXPECT_EQ(other->localScale(), (Vec3{2, 2, 1}));
}

TEST(TransformAngles, DirectionsAndAnglesConvertBothWays) {
    struct Case {
        Vec2 direction;
        float angle;
    };
    // The row with -0.f matters because atan2 returns -180 degrees for a negative zero y and a
    // negative x, while 180 is expected.
    const Case cases[] = {{{1, 0}, 0},    {{0, 1}, 90}, {{-1, 0}, 180},  {{-1, -0.f}, 180},
                          {{0, -1}, -90}, {{1, 1}, 45}, {{-1, -1}, -135}};
    for (const Case& c : cases) {
        EXPECT_NEAR(GetAngleFromDirection(c.direction), c.angle, 1e-4f)
            << c.direction.x << "," << c.direction.y;
        const Vec2 back = GetPosFromAngle(c.angle);
        // The way back yields a vector of length 1, so (1, 1) is compared as about (0.707, 0.707).
        const Vec2 unit = c.direction.Normalized();
        EXPECT_NEAR(back.x, unit.x, 1e-5f);
        EXPECT_NEAR(back.y, unit.y, 1e-5f);
    }
    EXPECT_GT(GetAngleFromDirection({-1, -0.f}), 0.f) << "the range is (-180, 180]";
}
