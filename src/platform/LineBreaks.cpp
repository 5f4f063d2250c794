/*
 * Finds the places where text may wrap. Opportunities takes candidates from ICU, or from spaces
 * when ICU has no iterator, and then only removes those that break the house rules; it never adds
 * one. MayCutBefore is the looser test for a word that does not fit a line: it keeps the
 * punctuation and mark rules but lets numbers and Korean words be split.
 */
#include "platform/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

#include "platform/TextRuns.h"

namespace platform::LineBreaks {
namespace {

bool In(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}

// Closing punctuation, colons, stops and marks that must not open a line (Latin, CJK, Arabic).
bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view kMarks =
        U"、。，．・：；？！)]}）」』】〉》〕〗〙〛｝］ー…‥!?,.:;%‰،؛؟」｣゛゜ゝゞヽヾ々〻";
    static constexpr std::u32string_view kSmallKana = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
    return kMarks.find(c) != std::u32string_view::npos || kSmallKana.find(c) != std::u32string_view::npos ||
           In(c, 0x31F0, 0x31FF) || In(c, 0xFF67, 0xFF70);
}

bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view kOpening = U"([{（「『【〈《〔〖〘〚｛［｢";
    return kOpening.find(c) != std::u32string_view::npos;
}

bool IsDigit(char32_t c) {
    return In(c, U'0', U'9') || In(c, 0xFF10, 0xFF19) || In(c, 0x0660, 0x0669) || In(c, 0x06F0, 0x06F9);
}

bool IsHangul(char32_t c) {
    return In(c, 0xAC00, 0xD7A3) || In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F);
}

bool IsSpace(char32_t c) {
    return TextRuns::BidiClassOf(c) == TextRuns::BidiClass::WS;
}

// A short unit after a number and one space ("5 s", "3 km"): up to three letters, then the end,
// a space or punctuation.
bool IsUnitAfterSpace(std::u32string_view t, size_t i) {
    // For "5 s" and i = 2, t[1] is the space and t[0] the digit. Two spaces after the number do
    // not count as this case.
    if (i < 2 || !IsSpace(t[i - 1]) || !IsDigit(t[i - 2])) return false;
    // The scan stops after four characters, enough to tell that a word is too long: "3 km" gives
    // length 2 and stays together, "5 apples" reaches 4 and may break.
    size_t end = i;
    while (end < t.size() && !IsSpace(t[end]) && !NoBreakBefore(t[end]) && end - i < 4) ++end;
    const size_t length = end - i;
    return length > 0 && length <= 3 && (end == t.size() || IsSpace(t[end]) || NoBreakBefore(t[end]));
}

// ICU's strict line rules, made once.
icu::BreakIterator* Iterator() {
    // One iterator serves every call, and setText changes it, so calls to Opportunities must not
    // overlap. If creation fails, the null pointer is kept and each later call uses the spaces
    // fallback.
    static std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createLineInstance(
            icu::Locale("und", nullptr, nullptr, "lb=strict"), status));
        if (U_FAILURE(status)) made.reset();
        return made;
    }();
    return iterator.get();
}

}  // namespace

std::vector<bool> Opportunities(std::u32string_view text) {
    const size_t n = text.size();
    std::vector<bool> breaks(n + 1, false);
    if (n < 2) return breaks;

    if (icu::BreakIterator* it = Iterator()) {
        icu::UnicodeString utf16 = icu::UnicodeString::fromUTF32(
            reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(n));
        // UTF-16 offset -> position in the text.
        std::vector<size_t> position(static_cast<size_t>(utf16.length()) + 1, n);
        // ICU counts UTF-16 units, and a character above 0xFFFF takes two. For U+1F600 followed by
        // "a b", the characters sit at offsets 0, 2, 3 and 4; offset 1 and the end keep n, which
        // the range check below discards.
        for (size_t i = 0, u = 0; i < n; ++i) {
            position[u] = i;
            u += text[i] > 0xFFFF ? 2 : 1;
        }
        it->setText(utf16);
        for (int32_t b = it->first(); b != icu::BreakIterator::DONE; b = it->next()) {
            size_t i = position[static_cast<size_t>(b)];
            if (i > 0 && i < n) breaks[i] = true;
        }
    } else {
        // No ICU data: spaces only.
        for (size_t i = 1; i < n; ++i) breaks[i] = IsSpace(text[i - 1]) && !IsSpace(text[i]);
    }

    for (size_t i = 1; i < n; ++i) {
        // In "10個" the break before 個 goes because a digit precedes it. Between two Hangul
        // syllables it goes too, but after a space prev is the space, so that break stays.
        if (!breaks[i]) continue;
        const char32_t prev = text[i - 1], cur = text[i];
        if (TextRuns::IsMark(cur) || TextRuns::IsIgnorable(cur) || NoBreakBefore(cur) || NoBreakAfter(prev) ||
            (IsDigit(prev) && !IsSpace(cur)) || (IsHangul(prev) && IsHangul(cur)) ||
            IsUnitAfterSpace(text, i))
            breaks[i] = false;
    }
    return breaks;
}

bool MayCutBefore(std::u32string_view text, size_t i) {
    // Also keeps text[i - 1] below within the text.
    if (i == 0 || i >= text.size()) return false;
    const char32_t cur = text[i];
    return !TextRuns::IsMark(cur) && !TextRuns::IsIgnorable(cur) && !NoBreakBefore(cur) &&
           !NoBreakAfter(text[i - 1]);
}

}  // namespace platform::LineBreaks
