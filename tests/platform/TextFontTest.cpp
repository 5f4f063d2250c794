#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/FontRegistry.h"
#include "platform/Log.h"
#include "platform/TextLayout.h"
#include "platform/TextRuns.h"

using namespace platform;

namespace {

class TextFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fonts::Reset();
        TextLayout::ClearCache();
    }
    void TearDown() override {
        Fonts::Reset();
        TextLayout::ClearCache();
    }
    static TextStyle Style(int px, int wrap = 0, TextAnchor anchor = TextAnchor::MiddleCenter) {
        TextStyle s;
        s.pixelSize = px;
        s.wrapWidth = wrap;
        s.anchor = anchor;
        return s;
    }
};

// Texts of the game's languages (and Greek), as the translation table holds them.
const std::pair<const char*, const char*> kSamples[] = {
    {"English", "Level 25 cleared! Tap to continue."},
    {"Korean", "레벨 25 클리어! 계속하려면 터치하세요."},
    {"Japanese", "レベル25クリア！タップして続ける。"},
    {"Simplified Chinese", "第25关通关！点击继续。"},
    {"Traditional Chinese", "第25關過關！點擊繼續。"},
    {"Thai", "ผ่านด่าน 25 แล้ว! แตะเพื่อเล่นต่อ"},
    {"Arabic", "تم اجتياز المستوى 25! اضغط للمتابعة."},
    {"Russian", "Уровень 25 пройден! Нажмите, чтобы продолжить."},
    {"Greek", "Το επίπεδο 25 ολοκληρώθηκε!"},
    {"Turkish", "Seviye 25 geçildi! Devam etmek için dokunun."},
    {"German", "Stufe 25 geschafft – weiter mit Tippen. Größe: ß"},
    {"Symbols", "★ ♪ ✓ ×2 → ♥"},
};

TEST_F(TextFontTest, TheGameFontsCoverEveryLanguage) {
    for (std::string_view font : {Fonts::kDefaultFont, Fonts::kThaiFont}) {
        ASSERT_FALSE(Fonts::ResolvedFaces(font).empty()) << font << " found no installed face";
        for (const auto& [language, text] : kSamples) {
            std::u32string missing;
            EXPECT_TRUE(Fonts::ProvidesAll(font, text, &missing))
                << font << " lacks " << TextRuns::EncodeUtf8(missing) << " of the " << language << " sample";
        }
    }
    std::u32string missing;
    EXPECT_FALSE(Fonts::ProvidesAll(Fonts::kDefaultFont, "ok \U0010FFFD", &missing))
        << "a private-use character";
    EXPECT_EQ(missing, std::u32string(U"\U0010FFFD"));
}

TEST_F(TextFontTest, UnknownFontsFallBackToTheDefaultWithOneLogLine) {
    Log::Capture log;
    EXPECT_EQ(Fonts::ResolvedFaces("NoSuchFont"), Fonts::ResolvedFaces(Fonts::kDefaultFont));
    EXPECT_TRUE(Fonts::ProvidesAll("NoSuchFont", "레벨"));
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](auto& l) { return l.find("NoSuchFont") != std::string::npos; }),
              1);
    // A chain whose faces are not installed resolves to nothing and is reported per face.
    Fonts::Register("Ghost", {{"No Such Family", "Regular", "no-such-file.ttf", 0}});
    EXPECT_TRUE(Fonts::ResolvedFaces("Ghost").empty());
    EXPECT_TRUE(log.Contains("No Such Family"));
    auto image = TextLayout::Get("abc", TextStyle{"Ghost", 20});
    EXPECT_EQ(image->width(), 0);
    EXPECT_FALSE(image->complete());
}

TEST_F(TextFontTest, CjkRegionPicksTheRegionalFace) {
    auto korean = Fonts::ResolvedFaces(Fonts::kDefaultFont);
    Fonts::SetCjkRegion(Fonts::CjkRegion::Japanese);
    auto japanese = Fonts::ResolvedFaces(Fonts::kDefaultFont);
    ASSERT_EQ(korean.size(), japanese.size());
    EXPECT_NE(korean[1], japanese[1]) << "the CJK face of the chain changes";
    EXPECT_EQ(korean[0], japanese[0]) << "the Latin face does not";
}

TEST_F(TextFontTest, MixedScriptLinesAreShapedPerRunInVisualOrder) {
    // An Arabic word inside English: three runs left to right, the Arabic one right to left.
    auto mixed = TextLayout::Get("Play مرحبا now", Style(32));
    ASSERT_EQ(mixed->runs().size(), 3u);
    EXPECT_EQ(mixed->runs()[0].utf8, "Play ");
    EXPECT_TRUE(mixed->runs()[1].rtl);
    EXPECT_STREQ(mixed->runs()[1].script, "Arab");
    EXPECT_LT(mixed->runs()[0].x, mixed->runs()[1].x);
    EXPECT_LT(mixed->runs()[1].x, mixed->runs()[2].x);
    EXPECT_TRUE(mixed->complete());

    // An Arabic sentence with a number: the number stands left of the word that precedes it.
    auto arabic = TextLayout::Get("المستوى 25", Style(32));
    ASSERT_EQ(arabic->runs().size(), 2u);
    EXPECT_EQ(arabic->runs()[0].utf8, "25");
    EXPECT_EQ(arabic->runs()[0].x, 0);

    // Thai is one shaped run: the stacked marks add no width of their own.
    auto thai = TextLayout::Get("ที่นี่", Style(32));
    ASSERT_EQ(thai->runs().size(), 1u);
    EXPECT_STREQ(thai->runs()[0].script, "Thai");
    auto bases = TextLayout::Get("ทน", Style(32));
    EXPECT_NEAR(thai->width(), bases->width(), bases->width() * 0.15);
}

TEST_F(TextFontTest, WrappingKeepsLinesInsideTheWidth) {
    const std::string english = "Every ball that lands ends the turn when the last one is back";
    auto one = TextLayout::Get(english, Style(24));
    auto wrapped = TextLayout::Get(english, Style(24, 200, TextAnchor::UpperLeft));
    EXPECT_EQ(one->lineCount(), 1);
    EXPECT_GT(wrapped->lineCount(), 2);
    EXPECT_LE(wrapped->width(), 200);
    EXPECT_GT(wrapped->height(), one->height() * 2);

    // Chinese has no spaces: it wraps between ideographs.
    auto chinese = TextLayout::Get("每一关都有三颗星可以获得请努力通关", Style(24, 120));
    EXPECT_GT(chinese->lineCount(), 2);
    EXPECT_LE(chinese->width(), 120);

    // A word longer than the width is cut rather than left to overflow.
    auto longWord = TextLayout::Get("Supercalifragilistic", Style(24, 80));
    EXPECT_GT(longWord->lineCount(), 1);
    EXPECT_LE(longWord->width(), 80);

    // Explicit line breaks, blank lines included.
    auto paragraphs = TextLayout::Get("one\n\nthree", Style(24));
    EXPECT_EQ(paragraphs->lineCount(), 3);
}

TEST_F(TextFontTest, LayoutsAreCachedAndDroppedWhenUnused) {
    auto a = TextLayout::Get("125", Style(20));
    auto b = TextLayout::Get("125", Style(20));
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), TextLayout::Get("125", Style(21)).get());
    EXPECT_EQ(TextLayout::CacheSize(), 2u);
    TextLayout::EndFrame(100000);
    EXPECT_EQ(TextLayout::CacheSize(), 0u);
    // The picture renders on demand and has the laid-out size.
    auto picture = a->sprite();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), a->width());
    EXPECT_EQ(picture->height(), a->height());
}

}  // namespace
