#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TextRuns.h"

using namespace platform;
using namespace platform::TextRuns;

namespace {

// A fake chain: face 0 has ASCII, Latin-1 and Cyrillic; face 1 CJK plus ASCII; face 2 Thai plus
// ASCII digits and space; face 3 Arabic plus ASCII punctuation and space.
bool FakeProvides(int face, char32_t c) {
    bool ascii = c >= 0x20 && c < 0x7F;
    switch (face) {
        case 0:
            return ascii || (c >= 0xA0 && c <= 0xFF) || (c >= 0x400 && c <= 0x4FF);
        case 1:
            return ascii || ScriptOf(c) == Script::Han || ScriptOf(c) == Script::Hangul ||
                   (c >= 0x3000 && c <= 0x303F);
        case 2:
            return (c >= 0xE00 && c <= 0xE7F) || c == ' ' || (c >= '0' && c <= '9');
        case 3:
            return (c >= 0x600 && c <= 0x6FF) || c == ' ' || c == '.' || c == '!' || c == ':';
        default:
            return false;
    }
}

struct RunView {
    std::string text;
    int face;
    std::string script;
    int level;
    bool operator==(const RunView&) const = default;
};

std::ostream& operator<<(std::ostream& os, const RunView& r) {
    return os << "{\"" << r.text << "\", face " << r.face << ", " << r.script << ", level " << r.level << "}";
}

std::vector<RunView> Runs(const std::string& utf8) {
    std::u32string line = DecodeUtf8(utf8);
    std::vector<RunView> out;
    for (const Run& r : Split(line, 4, FakeProvides))
        out.push_back({EncodeUtf8(std::u32string_view(line).substr(r.begin, r.end - r.begin)), r.face,
                       ScriptTag(r.script), r.level});
    return out;
}

// The runs' texts from left to right on screen.
std::vector<std::string> Visual(const std::string& utf8) {
    std::u32string line = DecodeUtf8(utf8);
    auto runs = Split(line, 4, FakeProvides);
    std::vector<std::string> out;
    for (size_t i : VisualOrder(runs))
        out.push_back(
            EncodeUtf8(std::u32string_view(line).substr(runs[i].begin, runs[i].end - runs[i].begin)));
    return out;
}

TEST(TextRunsTest, Utf8RoundTripsAndMalformedBytesBecomeReplacements) {
    std::string text = "Aé한ไ\U0001F3B8";
    EXPECT_EQ(DecodeUtf8(text), (std::u32string{U'A', U'é', U'한', U'ไ', U'\U0001F3B8'}));
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    // A lone continuation byte, a truncated sequence, an overlong '/' and an encoded surrogate.
    EXPECT_EQ(DecodeUtf8("a\x80"
                         "b"),
              (std::u32string{U'a', 0xFFFD, U'b'}));
    EXPECT_EQ(DecodeUtf8("\xE4\xB8"), (std::u32string{0xFFFD, 0xFFFD}));
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD}));
}

TEST(TextRunsTest, EachCharacterGoesToTheFirstFaceThatHasIt) {
    struct Case {
        const char* text;
        std::vector<RunView> runs;
    };
    const Case cases[] = {
        {"Hello", {{"Hello", 0, "Latn", 0}}},
        {"Привет, мир", {{"Привет, мир", 0, "Cyrl", 0}}},
        // Punctuation and spaces stay with the text before them when that face has them.
        {"Score: 레벨 5!", {{"Score: ", 0, "Latn", 0}, {"레벨 5!", 1, "Hang", 0}}},
        {"関卡12 OK", {{"関卡12 ", 1, "Hani", 0}, {"OK", 0, "Latn", 0}}},
        // Thai marks stay with their base; the Thai face has the digits.
        {"ด่าน 12", {{"ด่าน 12", 2, "Thai", 0}}},
        // A character before its script's text joins that text when the face has it.
        {"(세계)", {{"(세계)", 1, "Hang", 0}}},
        // The Arabic face has no '(' : it falls back to the first face that has it.
        {"مرحبا (", {{"مرحبا ", 3, "Arab", 1}, {"(", 0, "Zyyy", 1}}},
        // No face has it: face 0, which draws its missing-glyph box.
        {"a\U0001F3B8", {{"a\U0001F3B8", 0, "Latn", 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Runs(c.text), c.runs) << c.text;
}

TEST(TextRunsTest, RightToLeftTextStandsInVisualOrder) {
    struct Case {
        const char* text;
        std::vector<std::string> leftToRight;
    };
    const Case cases[] = {
        {"abc def", {"abc def"}},
        // An Arabic word inside English text keeps its place; the shaper writes it right to left.
        {"Play مرحبا now", {"Play ", "مرحبا", " now"}},
        // English inside Arabic: the runs stand right to left, the English word reads on.
        {"مرحبا ABC عالم", {" عالم", "ABC", "مرحبا "}},
        // Digits keep their order inside Arabic text.
        {"المستوى 12", {"12", "المستوى "}},
        {"12 المستوى", {" المستوى", "12"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Visual(c.text), c.leftToRight) << c.text;
}

TEST(TextRunsTest, LevelsFollowTheParagraphDirection) {
    int base = -1;
    auto arabic = ResolveLevels(U"مرحبا 25 ok", -1, &base);
    EXPECT_EQ(base, 1) << "the first strong character is Arabic";
    EXPECT_EQ(arabic[0], 1);
    EXPECT_EQ(arabic[6], 2) << "digits after Arabic letters are an Arabic number";
    EXPECT_EQ(arabic[9], 2) << "Latin inside right-to-left text";
    // After Hebrew the digits stay European, and a percent sign joins them.
    auto hebrew = ResolveLevels(U"שלום 25%", -1, &base);
    EXPECT_EQ(base, 1);
    EXPECT_EQ(hebrew[5], 2);
    EXPECT_EQ(hebrew[7], 2) << "'%' belongs to the number";
    auto ltr = ResolveLevels(U"1.5 x", -1, &base);
    EXPECT_EQ(base, 0);
    EXPECT_EQ(ltr, (std::vector<uint8_t>(5, 0)));
    // A forced direction overrides the text's own.
    auto forced = ResolveLevels(U"abc", 1, &base);
    EXPECT_EQ(base, 1);
    EXPECT_EQ(forced, (std::vector<uint8_t>(3, 2)));
}

}  // namespace
