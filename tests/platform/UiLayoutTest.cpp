#include <cmath>

#include "UiTestScene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

using namespace platform;
using namespace platform::ui;
using uitest::UiTest;

namespace {

void ExpectNear(Vec2 got, Vec2 want, float eps = 0.01f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
}

struct FitCase {
    int width, height;
    float match;  // below 0: Expand
    float scale;  // expected screen pixels per canvas unit
};

class UiCanvasFitTest : public UiTest, public ::testing::WithParamInterface<FitCase> {};

}  // namespace

TEST_P(UiCanvasFitTest, CanvasFillsTheScreenAndAnchorsFollowItsCorners) {
    const FitCase c = GetParam();
    Open(c.width, c.height);
    Node* root = MakeCanvas("Canvas", 0);
    if (c.match < 0)
        root->GetBehaviour<Canvas>()->SetMatchMode(ScreenMatchMode::Expand);
    else
        root->GetBehaviour<Canvas>()->SetMatch(c.match);
    Node* topRight = MakeRect("TopRight", root, {100, 50}, {-10, -20}, {1, 1});
    Node* full = MakeStretch("Full", root);
    Frame();

    Canvas* canvas = root->GetBehaviour<Canvas>();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-3f);
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    // The canvas covers the screen exactly, whatever its shape.
    DrawRect screen = RectTransform::Of(full)->ScreenBounds();
    ExpectNear(screen.min, {0, 0}, 0.05f);
    ExpectNear(screen.max, {w, h}, 0.05f);
    // A rectangle hung from the top-right corner keeps its canvas-unit offset and size in pixels.
    DrawRect tr = RectTransform::Of(topRight)->ScreenBounds();
    ExpectNear(tr.max, {w - 10 * c.scale, h - 20 * c.scale}, 0.05f);
    ExpectNear(tr.Size(), {100 * c.scale, 50 * c.scale}, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, UiCanvasFitTest,
                         ::testing::Values(FitCase{720, 1280, 0.5f, 1.f},   // the reference
                                           FitCase{540, 960, 0.5f, 0.75f},  // the default window
                                           FitCase{1080, 2340, 0.f, 1.5f},  // a tall phone, width fitted
                                           FitCase{1080, 2340, 1.f, 2340.f / 1280.f},  // height fitted
                                           FitCase{1080, 2340, 0.5f, 1.65588f},  // geometric blend of the two
                                           FitCase{1280, 720, 0.5f, 1.f},        // landscape: 1.778 x 0.5625
                                           FitCase{1280, 720, -1, 0.5625f},      // expand: all of it fits
                                           FitCase{1080, 2340, -1, 1.5f}));

TEST_F(UiTest, StretchedRectanglesFollowTheirParentWhenTheScreenChanges) {
    Node* root = MakeCanvas("Canvas", 0);
    root->GetBehaviour<Canvas>()->SetMatch(0);  // the width is always 720 units
    Node* panel = MakeStretch("Panel", root, {.left = 20, .right = 20, .top = 40, .bottom = 100});
    Node* badge = MakeRect("Badge", panel, {60, 60}, {-5, -5}, {1, 1});
    Frame();
    ExpectNear(RectTransform::Of(panel)->size(), {680, 1280 - 140});

    Screen::SetSize(720, 1560);  // taller: the panel grows, the badge keeps its corner offset
    Frame();
    RectTransform* p = RectTransform::Of(panel);
    ExpectNear(p->size(), {680, 1560 - 140});
    DrawRect b = RectTransform::Of(badge)->ScreenBounds();
    ExpectNear(b.max, {720 - 20 - 5, 1560 - 40 - 5});
    ExpectNear(b.Size(), {60, 60});

    // A pivot change keeps the rectangle's size and moves it around the anchor point.
    RectTransform* badgeRect = RectTransform::Of(badge);
    badgeRect->SetPivot({0, 0});
    ExpectNear(badgeRect->ScreenBounds().min, {720 - 25, 1560 - 45});
    // SetSize under stretched anchors sets the size, not the delta.
    p->SetSize({500, 400});
    ExpectNear(p->size(), {500, 400});
}

TEST_F(UiTest, MovingANodeDirectlyMovesItsAnchoredPositionAndSurvivesLayout) {
    Node* root = MakeCanvas("Canvas", 0);
    Node* panel = MakeStretch("Panel", root);
    Node* icon = MakeRect("Icon", panel, {40, 40}, {10, 0}, {0, 0.5f});
    Frame();
    RectTransform* rt = RectTransform::Of(icon);
    Vec3 local = icon->localPosition();
    icon->SetLocalPosition({local.x + 30, local.y - 5, local.z});  // a tween moving the node
    ExpectNear(rt->anchoredPosition(), {40, -5});
    Frames(2);
    ExpectNear(rt->anchoredPosition(), {40, -5});
    // A parent that grows keeps the moved offset from the left edge.
    RectTransform::Of(panel)->Stretch(100, 0, 0, 0);
    EXPECT_NEAR(rt->ScreenBounds().min.x, (100 + 40) * 0.75f, 0.05f);
}

TEST_F(UiTest, LayoutGroupStacksActiveChildrenAndSkipsHiddenOnes) {
    Node* root = MakeCanvas("Canvas", 0);
    Node* list = MakeRect("List", root, {300, 600});
    auto* group = list->AddBehaviour<LayoutGroup>(LayoutAxis::Vertical);
    group->SetSpacing(10);
    group->SetPadding({.left = 5, .right = 15, .top = 20, .bottom = 0});
    Node* a = MakeRect("A", list, {50, 100});
    Node* hidden = MakeRect("Hidden", list, {50, 70});
    Node* b = MakeRect("B", list, {50, 40});
    hidden->SetActive(false);
    Frame();
    // Stretched across less the padding, stacked from the top with the spacing.
    Rect ra = RectTransform::Of(a)->rect(), rb = RectTransform::Of(b)->rect();
    EXPECT_NEAR(ra.width(), 280, 0.01f);
    EXPECT_NEAR(a->localPosition().y + ra.max.y, 300 - 20, 0.01f);
    EXPECT_NEAR(b->localPosition().y + rb.max.y, 300 - 20 - 100 - 10, 0.01f);
    EXPECT_NEAR(a->localPosition().x + ra.min.x, -150 + 5, 0.01f);
    EXPECT_NEAR(group->PreferredLength(), 20 + 100 + 10 + 40, 0.01f);

    hidden->SetActive(true);
    Frame();
    EXPECT_NEAR(b->localPosition().y + rb.max.y, 300 - 20 - 100 - 10 - 70 - 10, 0.01f);
}
