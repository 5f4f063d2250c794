// The game field's layout: the camera's fit to the screen, and a map narrower than 11 columns
// scaled to the same width with the walls, the launch point and the balls in their places.
#include "field/GameBrickItem.h"
#include "guide/BallDirectionLine.h"
#include "platform/ColliderShapes.h"
#include "round/GameBallItem.h"
#include "round/GameWall.h"
#include "round/RoundFixture.h"
#include "shell/CameraRate.h"

namespace roundtest {
namespace {

TEST(CameraRateTest, TheHalfHeightGrowsOnlyOnScreensNarrowerThanNineBySixteen) {
    const struct {
        float aspect;  // height / width
        float halfHeight;
    } cases[] = {{16.f / 9.f, 6.4f}, {4.f / 3.f, 6.4f}, {1.f, 6.4f}, {19.5f / 9.f, 7.8f}, {2.f, 7.2f}};
    for (const auto& c : cases)
        EXPECT_NEAR(CameraRate::GetOrthographicSize(c.aspect), c.halfHeight, 1e-4f) << c.aspect;
}

TEST_F(RoundTest, TheCameraFollowsTheWindowsShape) {
    StartLevel(9);
    EXPECT_NEAR(parts.camera->orthographicSize(), 6.4f, 1e-4f);  // 540 x 960
    platform::Screen::SetSize(540, 1170);                        // 9 : 19.5
    EXPECT_NEAR(parts.camera->orthographicSize(), 7.8f, 1e-4f);
    EXPECT_GE(parts.camera->viewSize().x, GameField::kFieldWidth);
}

TEST_F(RoundTest, ANarrowMapIsScaledToTheWidthOfElevenColumns) {
    StartLevel(15);  // 9 columns, 10 rows
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 10));
    EXPECT_EQ(Data::Ingame().mapY, 10);
    const float scale = 11.f / 9.f;
    const float height = GameField::FieldHeight(9);
    EXPECT_NEAR(height, 10 * 0.65f * scale, 1e-4f);

    // The corner bricks touch the side walls and the top wall from inside.
    auto brickBox = [](int x, int y) {
        platform::Node* n = BrickAt(x, y)->brickItem->node();
        const Vec3 anchor = n->position();
        const float half = 0.32f * n->lossyScale().x;
        return std::array<float, 4>{anchor.x - half, anchor.x + half, anchor.y, anchor.y + 2 * half};
    };
    const auto left = brickBox(0, 9), right = brickBox(8, 9);
    const float inner = GameField::kFieldWidth * 0.5f;
    EXPECT_NEAR(left[0], -inner, 0.01f);
    EXPECT_NEAR(right[1], inner, 0.01f);
    EXPECT_NEAR(left[3], GameField::kFloorY + height, 0.02f);
    auto* topWall = parts.walls[2]->node()->GetBehaviour<platform::BoxCollider>();
    const float wallBottom = parts.walls[2]->node()->position().y - topWall->size().y * 0.5f;
    EXPECT_NEAR(wallBottom, GameField::kFloorY + height, 1e-4f);

    // The launch point stays in the middle of the launch line; balls grow with the field.
    const Vec3 launch = parts.ballManager->GetStartBallPosi();
    EXPECT_NEAR(launch.x, 0, 1e-5f);
    EXPECT_NEAR(launch.y, GameField::kLaunchLineY, 1e-5f);
    ShootUp();
    GameBallItem* ball = parts.ballManager->shotBalls().front().get();
    const float radius = ball->m_circleCollider2D->radius() * ball->node()->lossyScale().x;
    EXPECT_NEAR(radius, 0.11f * scale, 1e-4f);
    EXPECT_NEAR(parts.ballManager->m_ballLine->radius(), 0.11f * scale, 1e-4f);
    ASSERT_TRUE(RunUntilState(GAME_STATE::READY, 60));
}

}  // namespace
}  // namespace roundtest
