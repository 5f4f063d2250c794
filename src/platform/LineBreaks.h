#pragma once
// Where a paragraph may break into lines. ICU's line break iterator (strict rules) finds the
// opportunities: spaces, between ideographs, Thai and other unspaced scripts at dictionary word
// boundaries. The interface then holds these on top:
//   - no line starts with closing punctuation, a colon, a prolonged sound mark or a small kana,
//     and none ends with an opening bracket;
//   - a number stays with the unit or counter written after it ("10個", "x50", "5 s");
//   - Korean breaks only at spaces, never between two syllables of a word.
#include <string_view>
#include <vector>

namespace platform::LineBreaks {

// One flag per position 0..size: true where a line may begin at text[i]. Positions 0 and size
// are always false (no empty line is made).
std::vector<bool> Opportunities(std::u32string_view text);

// Where a word too wide for the line on its own may be cut between two characters: never before a
// mark, nor where a line must not start or end (the punctuation rules above).
bool MayCutBefore(std::u32string_view text, size_t i);

}  // namespace platform::LineBreaks
