/*
 * Checks what the renderers hand to the backend for a frame: which items, in what order, and with
 * what size, position and colour. A headless backend is attached to the world; the tests build
 * nodes, run one frame and read the draw items back by name, text or kind. The items hold final
 * values with parents' scale and rotation applied, so the expected numbers multiply those through.
 * One test goes on to the pixels, by saving a screenshot and loading it again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Camera.h"
#include "platform/HeadlessBackend.h"
#include "platform/LineRenderer.h"
#include "platform/Node.h"
#include "platform/RenderImage.h"
#include "platform/RenderList.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"
#include "platform/World.h"
#include "support/TestSupport.h"

using namespace platform;

namespace {

// A solid square sprite of n x n pixels in one colour.
std::shared_ptr<const Sprite> Square(const char* name, int n, Color c, SpriteSettings settings = {}) {
    // Four bytes per pixel, in the order red, green, blue, alpha. Channels are expected in 0 to 1;
    // the cast drops the fraction, so 0.5 becomes 127.
    std::vector<uint8_t> px(static_cast<size_t>(n * n * 4));
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<uint8_t>(c.r * 255);
        px[i + 1] = static_cast<uint8_t>(c.g * 255);
        px[i + 2] = static_cast<uint8_t>(c.b * 255);
        px[i + 3] = static_cast<uint8_t>(c.a * 255);
    }
    return Sprite::FromPixels(name, n, n, px, settings);
}

class RenderListTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Screen::Reset();
        backend = std::make_unique<HeadlessBackend>(540, 960);
        // The world gets a plain pointer while the fixture keeps ownership, so the backend must
        // outlive its use by the world.
        World::Get().SetBackend(backend.get());
        Node* cam = Node::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->SetPosition({0, 0, -10});
        camera = cam->AddBehaviour<Camera>();
        camera->SetOrthographicSize(6.4f);  // 75 pixels per unit at 960 high
        camera->SetBackgroundColor(Color::Black());
    }
    void TearDown() override {
        // The nodes go first, then the world lets go of the backend, and only then is it
        // destroyed; freeing it earlier would leave the world with a dangling pointer.
        World::Reset();
        World::Get().SetBackend(nullptr);
        backend.reset();
        Screen::Reset();
    }
    SpriteRenderer* AddSprite(const char* name, Vec3 at, std::shared_ptr<const Sprite> sprite,
                              Node* parent = nullptr) {
        Node* n = Node::Create(name, parent);
        // This sets the world position, even under a parent. A test that needs a local one sets it
        // afterwards.
        n->SetPosition(at);
        return n->AddBehaviour<SpriteRenderer>(std::move(sprite));
    }
    // Runs a new frame on each call, so changes made since the last call are included, and returns
    // the names in draw order.
    std::vector<std::string> FrameNames() {
        World::Get().RunFrame(1 / 60.f);
        std::vector<std::string> names;
        for (const auto& item : backend->lastFrame()) names.push_back(item.nodeName);
        return names;
    }

    std::unique_ptr<HeadlessBackend> backend;
    Camera* camera = nullptr;
};

TEST_F(RenderListTest, WorldOrderIsSortingOrderThenDepthThenCreation) {
    auto white = Sprite::White();
    AddSprite("front", {0, 0, 0}, white)->SetSortingOrder(5);
    AddSprite("near", {0, 0, -1}, white);
    AddSprite("far", {0, 0, 700}, white);  // larger z is further back: drawn first
    AddSprite("first", {0, 0, 0}, white);
    AddSprite("second", {0, 0, 0}, white);
    // At z = -50 this is the nearest of all, and even behind the camera at z = -10, yet it is
    // drawn first: depth only decides between equal sorting orders.
    AddSprite("back", {0, 0, -50}, white)->SetSortingOrder(-3);
    EXPECT_EQ(FrameNames(), (std::vector<std::string>{"back", "far", "first", "second", "near", "front"}));
}

TEST_F(RenderListTest, ScreenLayerFollowsTheWorldInHierarchyOrder) {
    auto white = Sprite::White();
    Node* canvas = Node::Create("canvas");
    // Made in one order, placed in another: the hierarchy decides, not creation.
    SpriteRenderer* late = AddSprite("late", {0, 0, 0}, white, canvas);
    SpriteRenderer* early = AddSprite("early", {0, 0, 0}, white, canvas);
    // Moves it ahead of the older sibling. A parent's children are drawn right after it, so
    // "child" comes before "late".
    early->node()->SetAsFirstSibling();
    SpriteRenderer* child = AddSprite("child", {0, 0, 0}, white, early->node());
    for (auto* r : {late, early, child}) r->SetScreenSpace(true);
    // A high sorting order does not lift a world sprite above the screen layer.
    AddSprite("world", {0, 0, 0}, white)->SetSortingOrder(100);
    EXPECT_EQ(FrameNames(), (std::vector<std::string>{"world", "early", "child", "late"}));
}

TEST_F(RenderListTest, InactiveDisabledAndInvisibleRenderersAreLeftOut) {
    auto white = Sprite::White();
    AddSprite("shown", {0, 0, 0}, white);
    AddSprite("inactive", {0, 0, 0}, white)->node()->SetActive(false);
    AddSprite("disabled", {0, 0, 0}, white)->SetEnabled(false);
    AddSprite("transparent", {0, 0, 0}, white)->SetAlpha(0);
    AddSprite("empty", {0, 0, 0}, nullptr);
    EXPECT_EQ(FrameNames(), (std::vector<std::string>{"shown"}));
    // Even the sprite that was shown before is dropped now.
    camera->SetEnabled(false);
    EXPECT_TRUE(FrameNames().empty()) << "without a camera the world is not drawn";
}

TEST_F(RenderListTest, SpriteItemsCarryTheNodesTransformSizeAndPivot) {
    SpriteSettings pivotLeft;
    pivotLeft.pivot = {0.f, 0.5f};
    pivotLeft.pixelsPerUnit = 100;
    auto bar = Square("bar", 50, Color::White(), pivotLeft);  // 0.5 x 0.5 units

    Node* parent = Node::Create("parent");
    parent->SetPosition({1, 1, 0});
    parent->SetLocalScale({2, 2, 1});
    SpriteRenderer* r = AddSprite("bar", {0, 0, 0}, bar, parent);
    // In world units this is 1 + 0.5 x 2 = 2 for x, with y staying at the parent's 1.
    r->node()->SetLocalPosition({0.5f, 0, 0});
    r->node()->SetLocalRotationZ(90);
    r->SetColor({1, 0, 0, 0.5f});
    World::Get().RunFrame(1 / 60.f);

    auto items = backend->FindSprites("bar");
    ASSERT_EQ(items.size(), 1u);
    const DrawItem& item = *items[0];
    EXPECT_EQ(item.kind, DrawKind::Sprite);
    EXPECT_EQ(item.space, DrawSpace::World);
    // 50 pixels at 100 per unit are 0.5 units, doubled by the parent's scale.
    EXPECT_NEAR(item.size.x, 1.f, 1e-4f);
    EXPECT_NEAR(item.size.y, 1.f, 1e-4f);
    EXPECT_NEAR(item.rotation, 90.f, 1e-3f);
    // The pivot (left edge) sits on the node at (2, 1); turned by 90 degrees the sprite extends
    // upwards from there.
    EXPECT_NEAR(item.center.x, 2.f, 1e-4f);
    EXPECT_NEAR(item.center.y, 1.5f, 1e-4f);
    // The centre is half a width above the pivot, at (2, 1.5), so the box runs from 1.5 to 2.5
    // across and from 1 to 2 upwards.
    DrawRect b = item.Bounds();
    EXPECT_NEAR(b.min.x, 1.5f, 1e-4f);
    EXPECT_NEAR(b.min.y, 1.f, 1e-4f);
    EXPECT_NEAR(b.max.y, 2.f, 1e-4f);
    EXPECT_EQ(item.color, (Color{1, 0, 0, 0.5f}));

    // A set size replaces the one from the pixels but is still scaled by the parent, giving 0.4 x
    // 0.8.
    r->SetSize({0.2f, 0.4f});
    r->node()->SetLocalRotationZ(0);
    r->SetFlipX(true);
    World::Get().RunFrame(1 / 60.f);
    const DrawItem& sized = *backend->FindSprites("bar").at(0);
    EXPECT_NEAR(sized.size.x, 0.4f, 1e-4f);
    EXPECT_NEAR(sized.size.y, 0.8f, 1e-4f);
    EXPECT_TRUE(sized.flipX);
    // Mirrored, the pivot is on the right edge: the sprite extends to the left of the node.
    EXPECT_NEAR(sized.Bounds().max.x, 2.f, 1e-4f);
}

TEST_F(RenderListTest, SlicedSpritesKeepTheirBordersAtTheirOwnSize) {
    SpriteSettings s;
    s.pixelsPerUnit = 100;
    s.border = {10, 10, 20, 20};
    auto pad = Square("pad", 60, Color::White(), s);
    SpriteRenderer* r = AddSprite("pad", {0, 0, 0}, pad);
    r->SetDrawMode(SpriteDrawMode::Sliced);
    // The width goes from the sprite's own 0.6 units to 3, five times as much. The borders must
    // ignore that stretch and follow only the node's scale: 0.1 x 2 = 0.2 on the left, not 1.
    r->SetSize({3, 1});
    r->node()->SetLocalScale({2, 2, 1});
    World::Get().RunFrame(1 / 60.f);
    const DrawItem& item = *backend->FindSprites("pad").at(0);
    EXPECT_TRUE(item.sliced);
    EXPECT_NEAR(item.size.x, 6.f, 1e-4f);
    EXPECT_NEAR(item.sliceBorder.left, 0.2f, 1e-4f);  // 10 px / 100 ppu x scale 2
    EXPECT_NEAR(item.sliceBorder.top, 0.4f, 1e-4f);
}

TEST_F(RenderListTest, TextAndLineItemsDescribeWhatIsDrawn) {
    Node* hp = Node::Create("hp");
    hp->SetPosition({1, -2, 0});
    auto* text = hp->AddBehaviour<TextRenderer>();
    text->SetText("125");
    text->SetFontSize(0.3f);
    text->SetColor(Color::Hex(0xFFCC00));
    text->SetSortingOrder(3);

    Node* guide = Node::Create("guide");
    auto* line = guide->AddBehaviour<LineRenderer>();
    line->SetPositions({{0, -4, 0}, {1, 0, 0}, {-1, 3, 0}});
    line->SetWidth(0.05f);
    World::Get().RunFrame(1 / 60.f);

    auto texts = backend->FindTexts("125");
    ASSERT_EQ(texts.size(), 1u);
    const DrawItem& t = *texts[0];
    // No font was set on the text, so this is the default one.
    EXPECT_EQ(t.font, "GodoB");
    EXPECT_EQ(t.sortingOrder, 3);
    EXPECT_NEAR(t.center.x, 1.f, 1e-4f) << "centred on its node";
    EXPECT_NEAR(t.center.y, -2.f, 1e-4f);
    // Three digits of a 0.3 em font: wider than tall, about one em high.
    EXPECT_GT(t.size.x, 0.3f);
    EXPECT_LT(t.size.x, 0.9f);
    EXPECT_GT(t.size.y, 0.25f);
    EXPECT_LT(t.size.y, 0.6f);

    auto lines = backend->Find([](const DrawItem& i) { return i.kind == DrawKind::Line; });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->points.size(), 3u);
    // The bounds include half the line's width, 0.025, around the outermost points at y = -4 and x
    // = 1.
    EXPECT_NEAR(lines[0]->Bounds().min.y, -4.025f, 1e-4f);
    EXPECT_NEAR(lines[0]->Bounds().max.x, 1.025f, 1e-4f);

    // Anchored at its upper left, the block hangs right and down from the node.
    text->SetAnchor(TextAnchor::UpperLeft);
    World::Get().RunFrame(1 / 60.f);
    DrawRect b = backend->FindTexts("125").at(0)->Bounds();
    EXPECT_NEAR(b.min.x, 1.f, 1e-4f);
    EXPECT_NEAR(b.max.y, -2.f, 1e-4f);
}

TEST_F(RenderListTest, TextKeepsItsWorldSizeAtAnyResolution) {
    Node* n = Node::Create("label");
    auto* text = n->AddBehaviour<TextRenderer>();
    text->SetText("Level 12");
    text->SetFontSize(0.5f);
    World::Get().RunFrame(1 / 60.f);
    // Copied by value, so the comparison does not depend on what the next frame does with the
    // items.
    Vec2 small = backend->FindTexts("Level 12").at(0)->size;
    // Twice the height with the same camera size means 150 pixels per unit instead of 75. The size
    // in world units may differ only by the 5 percent allowed below.
    Screen::SetSize(1080, 1920);
    World::Get().RunFrame(1 / 60.f);
    Vec2 large = backend->FindTexts("Level 12").at(0)->size;
    EXPECT_NEAR(large.x, small.x, small.x * 0.05f);
    EXPECT_NEAR(large.y, small.y, small.y * 0.05f);
}

TEST_F(RenderListTest, OffscreenScreenshotIsAPictureOfTheFrame) {
    camera->SetBackgroundColor(Color::Hex(0x101020));
    SpriteRenderer* red = AddSprite("red", {-1, 0, 0}, Sprite::White());
    red->SetColor({1, 0, 0, 1});
    red->SetSize({2, 2});  // 150 x 150 pixels left of the centre
    Node* label = Node::Create("label");
    label->SetPosition({0, 4, 0});
    auto* text = label->AddBehaviour<TextRenderer>();
    text->SetText("Riffbreak");
    text->SetFontSize(0.8f);
    World::Get().RunFrame(1 / 60.f);

    testsupport::TempDir dir;
    // The test does not make the "shots" folder itself, so saving has to cope with a folder that
    // is not there yet.
    auto file = dir.Path() / "shots" / "frame.png";
    ASSERT_TRUE(backend->SaveScreenshot(file));
    // Reading the file back checks the written PNG as well as the drawing.
    auto png = RenderImage::LoadPng(file);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, 540);
    EXPECT_EQ(png->height, 960);
    // Screen centre (270, 480); world (-1, 0) is 75 px to the left.
    Color inside = png->At(195, 480);
    // This is the middle of the red square, which covers x from 120 to 270 and y from 405 to 555;
    // limits instead of exact values leave room for rounding.
    EXPECT_GT(inside.r, 0.95f);
    EXPECT_LT(inside.g, 0.05f);
    Color corner = png->At(5, 5);
    EXPECT_NEAR(corner.b, 0x20 / 255.f, 0.01f) << "the camera's background fills the rest";
    // The text at world y = 4 (180 px from the top) left white pixels around the centre line.
    int white = 0;
    // The window reaches 30 pixels above and below row 180, about the height of a 0.8 unit font at
    // 75 pixels per unit. Asking for both red and green keeps out the red square's colour and the
    // dark background.
    for (int y = 150; y < 210; ++y)
        for (int x = 150; x < 390; ++x)
            if (png->At(x, y).r > 0.8f && png->At(x, y).g > 0.8f) ++white;
    EXPECT_GT(white, 200);
}

}  // namespace
