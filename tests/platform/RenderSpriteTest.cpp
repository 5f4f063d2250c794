/*
 * Loads sprites from picture files in a temporary folder and checks how they are found, cached,
 * decoded and configured. The fixture makes that folder the one resource root, so a test sees just
 * the files it wrote. Sprites are cached by path and the roots are shared by the process, so both
 * are put back in order around each test. Log captures check that a failure is reported once,
 * however often the picture is asked for.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/Log.h"
#include "platform/RenderImage.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "support/TestSupport.h"

using namespace platform;

namespace {

class RenderSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old roots must be read before SetRoots replaces them, or TearDown would have nothing
        // to restore.
        saved = Resources::Roots();
        Resources::SetRoots({dir.Path()});
        Sprite::ClearCache();
    }
    void TearDown() override {
        // Without this, a later test loading the same path could get a sprite made from this
        // test's folder.
        Sprite::ClearCache();
        Resources::SetRoots(saved);
    }
    void WritePng(const std::string& path, int w, int h) {
        // Four bytes per pixel, so a 10 by 10 picture takes 400. The content does not matter to
        // these tests, just the size.
        RenderImage img{w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 200)};
        ASSERT_TRUE(img.SavePng(dir.Path() / (path + ".png")));
    }
    void WriteText(const std::string& file, const std::string& text) {
        // An ofstream does not create missing folders, so they have to exist first.
        std::filesystem::create_directories((dir.Path() / file).parent_path());
        std::ofstream(dir.Path() / file) << text;
    }

    testsupport::TempDir dir;
    std::vector<std::filesystem::path> saved;
};

TEST_F(RenderSpriteTest, LoadsPngOrSvgByPathWithoutExtension) {
    WritePng("block/brick_1_1", 128, 64);
    auto brick = Sprite::Load("block/brick_1_1");
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->path(), "block/brick_1_1");
    EXPECT_EQ(brick->width(), 128);
    EXPECT_EQ(brick->height(), 64);
    EXPECT_NEAR(brick->size().x, 1.28f, 1e-5f) << "100 pixels per unit by default";
    EXPECT_EQ(brick->pivot(), (Vec2{0.5f, 0.5f}));
    // The pointers are compared, not the contents: the second load must give the same object.
    EXPECT_EQ(Sprite::Load("block/brick_1_1").get(), brick.get()) << "cached by path";

    WriteText("icons/star.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30'>"
              "<rect width='40' height='30' fill='#ff0'/></svg>");
    auto star = Sprite::Load("icons/star");
    ASSERT_NE(star, nullptr) << "SVG is read too";
    EXPECT_EQ(star->width(), 40);
    EXPECT_EQ(star->height(), 30);
}

TEST_F(RenderSpriteTest, APngIsDecodedWhenItsPixelsAreFirstAskedFor) {
    WritePng("block/brick_2_1", 48, 20);
    auto brick = Sprite::Load("block/brick_2_1");
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->width(), 48) << "the size comes from the header";
    ASSERT_NE(brick->pixels(), nullptr);
    EXPECT_FALSE(brick->pixelsToken().expired());

    // A header that promises a picture whose data is cut off: the size is known, the pixels are
    // not, and the failure is logged once with the file's name.
    std::string bytes;
    {
        std::ifstream in(dir.Path() / "block/brick_2_1.png", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A PNG begins with an 8-byte signature and a 25-byte header chunk. Forty bytes therefore keep
    // the width and height but end before the picture data is complete.
    WriteText("block/cut.png", bytes.substr(0, 40));
    auto cut = Sprite::Load("block/cut");
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->height(), 20);
    // The capture begins after the load, so the single line counted below comes from the first
    // call to pixels() and the second call adds none.
    Log::Capture log;
    EXPECT_EQ(cut->pixels(), nullptr);
    EXPECT_EQ(cut->pixels(), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("cut.png"));
}

TEST_F(RenderSpriteTest, SettingsBesideThePictureAreReadAndCheckedOnce) {
    WritePng("ui/pad", 60, 60);
    WriteText("ui/pad.sprite.json", R"({"pixelsPerUnit": 60, "pivot": [0, 1], "border": [10, 12, 10, 12]})");
    auto pad = Sprite::Load("ui/pad");
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->pixelsPerUnit(), 60.f);
    EXPECT_EQ(pad->pivot(), (Vec2{0, 1}));
    EXPECT_EQ(pad->border().bottom, 12.f);

    WritePng("ui/bad", 10, 10);
    // Both fields are wrong, a negative scale and two border numbers instead of four. Each falls
    // back to its own default and is logged separately.
    WriteText("ui/bad.sprite.json", R"({"pixelsPerUnit": -1, "border": [1, 2]})");
    Log::Capture log;
    auto bad = Sprite::Load("ui/bad");
    ASSERT_NE(bad, nullptr) << "a bad settings file does not lose the picture";
    EXPECT_EQ(bad->pixelsPerUnit(), 100.f);
    EXPECT_TRUE(bad->border().Empty());
    EXPECT_TRUE(log.Contains("bad.sprite.json: pixelsPerUnit")) << "the file and the field are named";
    EXPECT_TRUE(log.Contains("bad.sprite.json: border"));
}

TEST_F(RenderSpriteTest, MissingAndBrokenPicturesAreReportedOnceAndGiveNothing) {
    Log::Capture log;
    EXPECT_EQ(Sprite::Load("block/none"), nullptr);
    // The second request must not add a line, so a missing picture has to be remembered too.
    EXPECT_EQ(Sprite::Load("block/none"), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("block/none"));
    EXPECT_EQ(Sprite::Load("../outside"), nullptr) << "paths never climb out of the resources";

    WriteText("block/broken.png", "not a picture");
    // Unlike the cut-off picture above, this one has no readable header, so the load itself fails.
    EXPECT_EQ(Sprite::Load("block/broken"), nullptr);
    EXPECT_TRUE(log.Contains("broken.png"));
    // A 2 by 2 picture needs 2 * 2 * 4 = 16 bytes, and three are given.
    EXPECT_EQ(Sprite::FromPixels("short", 2, 2, std::vector<uint8_t>(3)), nullptr);
}

}  // namespace
