// The screen-fitting rules: the world camera's half-height, the game scene's banner, the
// background square and the safe-area anchors.
#include <gtest/gtest.h>

#include "round/SceneGame.h"
#include "shell/CameraRate.h"
#include "shell/DGSafeAreaUI.h"
#include "shell/UIBackground.h"

namespace {

struct Shape {
    float width, height;
    float aspect() const { return height / width; }
};

TEST(SceneFittingTest, CameraShowsAtLeastTheReferenceField) {
    struct Case {
        Shape screen;
        float halfHeight;
    };
    for (const Case& c : {Case{{9, 16}, 6.4f}, Case{{1080, 1920}, 6.4f}, Case{{9, 19.5f}, 7.8f},
                          Case{{1, 2}, 7.2f}, Case{{3, 4}, 6.4f}, Case{{16, 9}, 6.4f}}) {
        const float half = CameraRate::GetOrthographicSize(c.screen.aspect());
        EXPECT_NEAR(half, c.halfHeight, 1e-3f) << c.screen.width << "x" << c.screen.height;
        // At least 7.2 units across and 12.8 high are visible.
        EXPECT_GE(half * 2 / c.screen.aspect(), 7.2f - 1e-3f);
        EXPECT_GE(half * 2, 12.8f - 1e-3f);
    }
}

TEST(SceneFittingTest, GameSceneBannerOnlyOnScreensTallerThan35To18) {
    EXPECT_TRUE(SceneGame::IsShowBanner(Shape{1, 2}.aspect()));
    EXPECT_TRUE(SceneGame::IsShowBanner(Shape{9, 19.5f}.aspect()));
    EXPECT_FALSE(SceneGame::IsShowBanner(Shape{9.5f, 18}.aspect()));
    EXPECT_FALSE(SceneGame::IsShowBanner(Shape{9, 16}.aspect()));
}

TEST(SceneFittingTest, BackgroundSquareCoversTheCanvasAtEveryShape) {
    EXPECT_NEAR(UIBackground::GetMaskSize(Shape{9, 16}.aspect()), 1408, 0.5f);
    EXPECT_NEAR(UIBackground::GetMaskSize(Shape{9, 19.5f}.aspect()), 1716, 0.5f);
    EXPECT_NEAR(UIBackground::GetMaskSize(Shape{3, 4}.aspect()), 1.7777778f / 1.3333333f * 1408, 0.5f);
    // A portrait 9:16 picture as tall as the square covers the canvas whether it is fitted to
    // the reference width (720 wide) or height (1280 high), so any match between them too.
    for (Shape s : {Shape{9, 16}, Shape{9, 21}, Shape{3, 4}, Shape{16, 9}}) {
        const float a = s.aspect();
        const float side = UIBackground::GetMaskSize(a);
        for (Shape canvas : {Shape{720, 720 * a}, Shape{1280 / a, 1280}}) {
            EXPECT_GE(side + 0.5f, canvas.height) << s.width << "x" << s.height;
            EXPECT_GE(side * 9 / 16 + 0.5f, canvas.width) << s.width << "x" << s.height;
        }
    }
}

TEST(SceneFittingTest, SafeAreaAnchorsOnlyWithABottomInset) {
    EXPECT_FALSE(DGSafeAreaUI::AnchorsFor({0, 0, 1080, 2340}, 1080, 2340).has_value());
    EXPECT_FALSE(DGSafeAreaUI::AnchorsFor({0, 0, 1080, 2200}, 1080, 2340).has_value());  // top notch only
    auto anchors = DGSafeAreaUI::AnchorsFor({0, 68, 1080, 2172}, 1080, 2340);
    ASSERT_TRUE(anchors.has_value());
    EXPECT_FLOAT_EQ(anchors->min.x, 0);
    EXPECT_FLOAT_EQ(anchors->min.y, 68.f / 2340);
    EXPECT_FLOAT_EQ(anchors->max.x, 1);
    EXPECT_FLOAT_EQ(anchors->max.y, 2240.f / 2340);
}

TEST(SceneFittingTest, TheLayoutColumnIsPillarboxedOnWideScreensAndWholeOnTallOnes) {
    struct Case {
        int w, h;
        float minX, maxX;
    };
    for (const Case& c :
         {Case{800, 600, 0.5f - 0.2109375f, 0.5f + 0.2109375f}, Case{1280, 720, 0.341796875f, 0.658203125f},
          Case{540, 960, 0, 1}, Case{1080, 2340, 0, 1}}) {
        auto a = DGSafeAreaUI::LayoutAnchorsFor({0, 0, static_cast<float>(c.w), static_cast<float>(c.h)}, c.w,
                                                c.h);
        EXPECT_NEAR(a.min.x, c.minX, 1e-4f) << c.w << "x" << c.h;
        EXPECT_NEAR(a.max.x, c.maxX, 1e-4f) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(a.min.y, 0);
        EXPECT_FLOAT_EQ(a.max.y, 1);
    }
    // A bottom inset still lifts the column.
    auto inset = DGSafeAreaUI::LayoutAnchorsFor({0, 68, 1080, 2172}, 1080, 2340);
    EXPECT_FLOAT_EQ(inset.min.y, 68.f / 2340);
    // Column fit keeps the 9:16 picture behind the column on a landscape screen.
    EXPECT_NEAR(UIBackground::GetMaskSize(Shape{4, 3}.aspect(), UIBackground::Fit::Column), 1408, 0.5f);
    EXPECT_NEAR(UIBackground::GetMaskSize(Shape{9, 19.5f}.aspect(), UIBackground::Fit::Column), 1716, 0.5f);
}

}  // namespace
