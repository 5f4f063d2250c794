#pragma once
// Splitting one line of text into runs that a shaper can draw in one go: one font face of the
// fallback chain, one script and one direction each, and the order in which the runs stand on
// screen. Pure functions over code points, so they are tested without any font.
//
// Directions follow the Unicode bidirectional algorithm, reduced to what game texts need: one
// paragraph per line, no explicit embedding or isolate controls, Arabic and Hebrew letters are
// right to left, digits keep their left-to-right order inside right-to-left text.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::TextRuns {

// UTF-8 <-> code points. Malformed bytes decode to U+FFFD, one per bad byte.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

enum class Script : uint8_t { Common, Latin, Greek, Cyrillic, Hebrew, Arabic, Thai, Hangul, Han, Other };
Script ScriptOf(char32_t c);
// The ISO 15924 tag the shaper takes ("Latn", "Thai", "Arab", ...; "Zyyy" for Common).
const char* ScriptTag(Script s);

enum class BidiClass : uint8_t { L, R, AL, EN, AN, ES, ET, CS, NSM, WS, ON };
BidiClass BidiClassOf(char32_t c);
// Combining marks and joiners: they belong to the character before them.
bool IsMark(char32_t c);
// Characters that never need a glyph of their own (zero-width spaces, joiners, selectors).
bool IsIgnorable(char32_t c);

// Embedding level of each character: even = left to right. baseLevel -1 takes the direction of
// the first strong character (left to right when there is none). resolvedBase receives it.
std::vector<uint8_t> ResolveLevels(std::u32string_view line, int baseLevel = -1, int* resolvedBase = nullptr);

struct Run {
    size_t begin = 0, end = 0;  // code point indices into the line, logical order
    int face = 0;               // index into the fallback chain
    Script script = Script::Common;
    uint8_t level = 0;
    bool rtl() const { return (level & 1) != 0; }
};

// Does face f of the chain have a glyph for c?
using ProvidesFn = std::function<bool(int face, char32_t c)>;

// Runs in logical order. A character with a script of its own takes the first face that has it;
// spaces, digits and punctuation stay with the face beside them when it has them, so a word
// and its punctuation are shaped together; marks stay with their base. A character no face has
// goes to face 0 (drawn as its missing-glyph box).
std::vector<Run> Split(std::u32string_view line, int faceCount, const ProvidesFn& provides,
                       int baseLevel = -1);

// Indices of the runs from left to right on screen.
std::vector<size_t> VisualOrder(const std::vector<Run>& runs);

}  // namespace platform::TextRuns
