// Where lines may break: ICU's opportunities with the interface's own rules on top.
#include <gtest/gtest.h>

#include <string>

#include "platform/LineBreaks.h"
#include "platform/TextRuns.h"

namespace {
using platform::LineBreaks::Opportunities;

// One row names a text and a position in it, the position being given by the text that follows it,
// so a row stays readable without counting characters.
struct Case {
    const char* why;
    const char* text;    // UTF-8
    const char* before;  // a line would start with this (its first occurrence in the text)
    bool allowed;
};

TEST(LineBreaksTest, BreaksFollowTheRulesOfEachScript) {
    const Case cases[] = {
        {"at a space", "two words", "words", true},
        {"not inside a word", "two words", "ords", false},
        {"not before the space", "two words", " words", false},
        {"Thai: not before a colon", "ซื้อสองสาย: ทุกขั้น", ":", false},
        {"Thai: after the colon's space", "ซื้อสองสาย: ทุกขั้น", "ทุก", true},
        {"Thai: at a word boundary", "เลือกเพลงที่ชอบ", "เพลง", true},
        {"Thai: not inside a word", "เลือกเพลงที่ชอบ", "ลือก", false},
        {"Thai: never before a mark", "ที่นี่", "\u0e35", false},
        {"Japanese: between ideographs", "無料10個", "料", true},
        {"Japanese: a number keeps its counter", "無料10個", "個", false},
        {"Japanese: not before a small kana", "ちょっと待って", "ょ", false},
        {"Japanese: not before a small tsu", "ちょっと待って", "っと", false},
        {"Japanese: not before a prolonged sound mark", "スピードアップ", "ー", false},
        {"Japanese: not before a closing bracket", "今日は「晴れ」。", "」", false},
        {"Japanese: not before a full stop", "今日は「晴れ」。", "。", false},
        {"Japanese: no opening bracket at a line's end", "今日は「晴れ」。", "晴", false},
        {"Japanese: before an opening bracket", "今日は「晴れ」。", "「", true},
        {"Chinese: not before a full-width comma", "每日免费，宝石", "，", false},
        {"French: not at a no-break space", "morceaux\u00a0!", "\u00a0!", false},
        {"French: not before the mark", "morceaux\u00a0!", "!", false},
        {"Korean: not between two syllables", "클라우드에 저장", "라우드", false},
        {"Korean: at a space", "클라우드에 저장", "저장", true},
        {"a number keeps its letters", "x50 balls", "50", false},
        {"a number keeps a short unit after a space", "in 5 s", "s", false},
        {"but not a whole word", "5 balls", "balls", true},
        {"Arabic: at a space", "مرحبا بك", "بك", true},
    };
    // Worked through for "two words" and "words": the search finds index 4, so breaks[4] must be
    // true, while "ords" is found at 5 and breaks[5] must be false.
    for (const Case& c : cases) {
        // Both strings are decoded to code points first, because the flags are counted per code
        // point; a byte offset into the UTF-8 would point elsewhere in every script but plain
        // ASCII.
        std::u32string text = platform::TextRuns::DecodeUtf8(c.text);
        std::u32string before = platform::TextRuns::DecodeUtf8(c.before);
        size_t at = text.find(before);
        // A row whose second string does not occur in the first would give npos as an index, so
        // the test stops here instead of reading outside the flags.
        ASSERT_NE(at, std::u32string::npos) << c.why;
        std::vector<bool> breaks = Opportunities(text);
        // There is one flag for the position before each character and one more for the end of the
        // text, which is what lets breaks[at] mean "before character at".
        ASSERT_EQ(breaks.size(), text.size() + 1) << c.why;
        EXPECT_EQ(breaks[at], c.allowed) << c.why << ": \"" << c.text << "\" before \"" << c.before << "\"";
    }
}

// A word wider than the line is cut between characters, but not before a mark or a closing mark.
TEST(LineBreaksTest, AForcedCutKeepsMarksAndClosingPunctuationWithWhatTheyFollow) {
    using platform::LineBreaks::MayCutBefore;
    // Seven code points: a letter and two marks, a letter and two marks, then the colon. Index 1
    // is therefore the first mark, 3 the second letter and 6 the colon.
    std::u32string thai = platform::TextRuns::DecodeUtf8("ที่นี่:");
    EXPECT_FALSE(MayCutBefore(thai, 1)) << "before a combining mark";
    EXPECT_FALSE(MayCutBefore(thai, thai.size() - 1)) << "before the colon";
    EXPECT_TRUE(MayCutBefore(thai, 3)) << "between two letters";
    std::u32string ja = platform::TextRuns::DecodeUtf8("「晴」");
    EXPECT_FALSE(MayCutBefore(ja, 1)) << "after an opening bracket";
    EXPECT_FALSE(MayCutBefore(ja, 2)) << "before a closing bracket";
}

// A break at the first or last position would leave a line with nothing on it. The empty text has
// a single flag that is both front and back, so it must be present and false.
TEST(LineBreaksTest, NoLineIsEverEmpty) {
    for (const char* text : {"", "a", "ab cd", "สวัสดี", "今日"}) {
        std::vector<bool> breaks = Opportunities(platform::TextRuns::DecodeUtf8(text));
        EXPECT_FALSE(breaks.front()) << text;
        EXPECT_FALSE(breaks.back()) << text;
    }
}

}  // namespace
