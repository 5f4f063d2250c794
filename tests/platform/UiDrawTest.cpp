#include <cmath>

#include "UiTestScene.h"
#include "platform/RenderImage.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

using namespace platform;
using namespace platform::ui;
using uitest::UiTest;

namespace {

// Canvas point (reference units from the bottom-left) to the captured picture's pixel (row 0 at
// the top) on the 540 x 960 test screen.
Color PixelAt(const RenderImage& image, Vec2 canvas) {
    return image.At(static_cast<int>(canvas.x * 0.75f), 959 - static_cast<int>(canvas.y * 0.75f));
}

bool IsWhite(Color c) {
    return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
}
bool IsBlack(Color c) {
    return c.r < 0.1f && c.g < 0.1f && c.b < 0.1f;
}

const DrawItem* ItemOf(const HeadlessBackend& backend, std::string_view node) {
    auto found = backend.Find([&](const DrawItem& i) { return i.nodeName == node; });
    return found.empty() ? nullptr : found.front();
}

}  // namespace

TEST_F(UiTest, ImagesDrawInScreenPixelsWithTheirCanvasOrderGroupAlphaAndSlicing) {
    Node* canvas = MakeCanvas("Canvas", 7);
    auto* group = canvas->AddBehaviour<CanvasGroup>();
    group->SetAlpha(0.5f);
    Image* pad = MakeSliced(canvas, "Pad", "ui/popup_pad", 64, {600, 400}, {0, 100});
    pad->SetColor({1, 1, 1, 0.8f});
    Frame();
    const DrawItem* item = ItemOf(*backend, "Pad");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->space, DrawSpace::Screen);
    EXPECT_EQ(item->sortingOrder, 7);
    EXPECT_EQ(item->spritePath, "ui/popup_pad");
    EXPECT_NEAR(item->center.x, 270, 0.01f);
    EXPECT_NEAR(item->center.y, 480 + 75, 0.01f);
    EXPECT_NEAR(item->size.x, 450, 0.01f);
    EXPECT_NEAR(item->color.a, 0.4f, 1e-5f);
    // A 64-pixel border of art drawn at 2 pixels per canvas unit: 32 units, 24 screen pixels.
    ASSERT_TRUE(item->sliced);
    EXPECT_NEAR(item->sliceBorder.left, 24, 0.01f);
    EXPECT_FLOAT_EQ(item->sliceSource.top, 64);

    // Its own size: the picture's pixels at 2 per unit.
    pad->SetNativeSize();
    EXPECT_NEAR(pad->rectTransform()->size().x, 128, 0.01f);

    group->SetAlpha(0);  // an invisible group draws nothing
    Frame();
    EXPECT_EQ(ItemOf(*backend, "Pad"), nullptr);
}

TEST_F(UiTest, FilledImagesShowOnlyTheirFilledPart) {
    Node* canvas = MakeCanvas("Canvas", 0);
    Image* ring = MakeImage(canvas, "Ring", "", {400, 400}, {0, 200});  // spans y 640..1040
    ring->SetType(ImageType::Filled);
    ring->SetFillMethod(FillMethod::Radial360);
    ring->SetFillOrigin(2);  // from the top
    ring->SetFillClockwise(true);
    ring->SetFillAmount(0.25f);                                        // the top-right quarter
    Image* bar = MakeImage(canvas, "Bar", "", {400, 100}, {0, -300});  // spans x 160..560
    bar->SetType(ImageType::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    bar->SetFillAmount(0.3f);
    Frame();
    RenderImage shot = backend->Capture();
    EXPECT_TRUE(IsWhite(PixelAt(shot, {360 + 100, 840 + 100})));  // top-right quarter
    EXPECT_TRUE(IsBlack(PixelAt(shot, {360 - 100, 840 + 100})));  // top-left
    EXPECT_TRUE(IsBlack(PixelAt(shot, {360 + 100, 840 - 100})));  // bottom-right
    EXPECT_TRUE(IsWhite(PixelAt(shot, {160 + 100, 340})));        // inside the first 30 %
    EXPECT_TRUE(IsBlack(PixelAt(shot, {160 + 140, 340})));        // past it

    ring->SetFillAmount(0.75f);  // three quarters: all but the top-left
    bar->SetFillAmount(0);
    Frame();
    shot = backend->Capture();
    EXPECT_TRUE(IsWhite(PixelAt(shot, {360 - 100, 840 - 100})));
    EXPECT_TRUE(IsBlack(PixelAt(shot, {360 - 100, 840 + 100})));
    EXPECT_EQ(ItemOf(*backend, "Bar"), nullptr);
}

TEST_F(UiTest, MasksClipDrawingAndTouchesToTheirRectangle) {
    Node* canvas = MakeCanvas("Canvas", 0);
    Node* view = MakeRect("View", canvas, {400, 200});  // y 540..740
    view->AddBehaviour<RectMask>();
    Image* tall = MakeImage(view, "Tall", "", {300, 600});
    Frame();
    const DrawItem* item = ItemOf(*backend, "Tall");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->clipped);
    EXPECT_NEAR(item->clipRect.min.y, 540 * 0.75f, 0.01f);
    EXPECT_NEAR(item->clipRect.max.y, 740 * 0.75f, 0.01f);
    RenderImage shot = backend->Capture();
    EXPECT_TRUE(IsWhite(PixelAt(shot, {360, 700})));
    EXPECT_TRUE(IsBlack(PixelAt(shot, {360, 800})));  // the image goes on there, the mask does not
    EXPECT_TRUE(tall->Raycast(Vec2{360, 700} * 0.75f));
    EXPECT_FALSE(tall->Raycast(Vec2{360, 800} * 0.75f));
}

TEST_F(UiTest, TextsWrapAtTheirWidthAlignInTheirRectangleAndShrinkToFit) {
    Node* canvas = MakeCanvas("Canvas", 0);
    Text* body =
        MakeText(canvas, "Body", "The quick neon fox jumps over the sleeping amplifier", 40, {300, 400});
    body->SetAlignment(TextAnchor::UpperLeft);
    Frame();
    const DrawItem* item = ItemOf(*backend, "Body");
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->textImage, nullptr);
    EXPECT_GT(item->textImage->lineCount(), 1);
    EXPECT_LE(item->size.x, 300 * 0.75f + 0.5f);
    // Upper-left: the block's top-left corner is the rectangle's.
    EXPECT_NEAR(item->center.x - item->size.x / 2, (360 - 150) * 0.75f, 0.5f);
    EXPECT_NEAR(item->center.y + item->size.y / 2, (640 + 200) * 0.75f, 0.5f);
    EXPECT_GT(body->preferredWidth(), 300);
    EXPECT_NEAR(body->preferredHeight(), body->RenderedSize().y, 0.01f);

    // One line that does not fit shrinks under best fit, never below its minimum.
    body->SetWrap(false);
    body->SetText("The quick neon fox jumps");
    body->SetBestFit(true, 12);
    float fitted = body->ResolvedFontSize();
    EXPECT_LT(fitted, 40);
    EXPECT_GT(fitted, 12);
    EXPECT_LE(body->RenderedSize().x, 300.5f);
    body->SetText("OK");
    EXPECT_FLOAT_EQ(body->ResolvedFontSize(), 40);

    // Every language of the game lays out with the fallback chain.
    for (const char* sample : {"확인", "よろしい", "确定", "ตกลง", "موافق", "Хорошо"}) {
        body->SetText(sample);
        Frame();
        const DrawItem* t = ItemOf(*backend, "Body");
        ASSERT_NE(t, nullptr) << sample;
        EXPECT_TRUE(t->textImage->complete()) << sample;
    }
}
