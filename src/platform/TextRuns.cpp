/*
 * Cuts a line of code points into runs of one face, one script and one level, and puts the runs in
 * screen order. Split gets its directions from ResolveLevels, picks a face for each character
 * through the provides callback, settles the scripts and merges equal neighbours; VisualOrder then
 * works on the finished runs. The character tables feed these steps, so moving a range there also
 * moves run borders. Nothing is remembered from one call to the next.
 */
#include "platform/TextRuns.h"

#include <algorithm>

namespace platform::TextRuns {
namespace {

bool In(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}

// Some of these ranges lie inside blocks that ScriptOf otherwise counts as Common, such as 0x3005
// in 0x3000-0x303F and 0xFF66-0xFF9F in 0xFF00-0xFFEF. ScriptOf therefore has to ask this function
// before it tests those blocks.
bool IsHanOrKana(char32_t c) {
    return In(c, 0x3040, 0x30FF) || In(c, 0x31F0, 0x31FF) || In(c, 0x3400, 0x4DBF) || In(c, 0x4E00, 0x9FFF) ||
           In(c, 0xF900, 0xFAFF) || In(c, 0xFF66, 0xFF9F) || In(c, 0x20000, 0x3FFFF) ||
           In(c, 0x3100, 0x312F) || c == 0x3005 || c == 0x3006 || c == 0x3007;
}

bool IsStrong(BidiClass b) {
    return b == BidiClass::L || b == BidiClass::R || b == BidiClass::AL;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto b0 = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the length: 0xE2 >> 4 is 14, so three bytes. A
        // continuation byte or 0xF8 and above matches nothing and gets 0.
        int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
        char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
        // A sequence cut off by the end of the string fails here, before the loop could read past
        // it.
        bool ok = len > 0 && i + static_cast<size_t>(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((b >> 6) != 2) ok = false;
            c = (c << 6) | (b & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        // The bytes C0 80 decode to 0, which is below the two-byte minimum 0x80, and are rejected
        // as overlong.
        if (ok && (c < kMin[len] || In(c, 0xD800, 0xDFFF) || c > 0x10FFFF)) ok = false;
        if (!ok) {
            // Just one byte is skipped, so a good character right after a broken lead byte
            // survives: E2 41 gives U+FFFD and then 'A'.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(len);
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    // A lower bound, since each code point takes at least one byte; the string grows for the rest.
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // U+20AC goes this way: 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C give E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// The first matching range decides, so narrow exceptions sit inside the block that contains them
// and the broad Common test comes near the end. Common tells Split that a character may join the
// face and script of its neighbours.
Script ScriptOf(char32_t c) {
    if (In(c, 'A', 'Z') || In(c, 'a', 'z') || In(c, 0x00C0, 0x024F) || In(c, 0x1E00, 0x1EFF) ||
        In(c, 0x0250, 0x02AF) || In(c, 0xFF21, 0xFF3A) || In(c, 0xFF41, 0xFF5A))
        return (c == 0xD7 || c == 0xF7) ? Script::Common : Script::Latin;
    if (c == 0xAA || c == 0xBA) return Script::Latin;
    if (In(c, 0x0370, 0x03FF) || In(c, 0x1F00, 0x1FFF))
        return c == 0x037E || c == 0x0387 ? Script::Common : Script::Greek;
    if (In(c, 0x0400, 0x052F) || In(c, 0x2DE0, 0x2DFF) || In(c, 0xA640, 0xA69F)) return Script::Cyrillic;
    if (In(c, 0x0590, 0x05FF) || In(c, 0xFB1D, 0xFB4F)) return Script::Hebrew;
    if (In(c, 0x0600, 0x06FF) || In(c, 0x0750, 0x077F) || In(c, 0x08A0, 0x08FF) || In(c, 0xFB50, 0xFDFF) ||
        In(c, 0xFE70, 0xFEFF)) {
        // The Arabic comma, semicolon and question mark are shared punctuation.
        if (c == 0x060C || c == 0x061B || c == 0x061F || c == 0x0640) return Script::Common;
        return Script::Arabic;
    }
    if (In(c, 0x0E00, 0x0E7F)) return c == 0x0E3F ? Script::Common : Script::Thai;
    if (In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F) || In(c, 0xA960, 0xA97F) || In(c, 0xAC00, 0xD7FF) ||
        In(c, 0xFFA0, 0xFFDC))
        return Script::Hangul;
    if (IsHanOrKana(c)) return Script::Han;
    // The letters below 0x0250 were taken above, so what arrives here from that range is digits,
    // spaces, controls and signs.
    if (c < 0x0250 || In(c, 0x02B0, 0x036F) || In(c, 0x2000, 0x2BFF) || In(c, 0x3000, 0x303F) ||
        In(c, 0xFE00, 0xFE6F) || In(c, 0xFF00, 0xFFEF) || In(c, 0x1F000, 0x1FAFF))
        return Script::Common;
    // Other is half shared in Split: such a character chooses its own face, but its script is
    // taken from the text around it. BidiClassOf counts it as left to right.
    return Script::Other;
}

const char* ScriptTag(Script s) {
    switch (s) {
        case Script::Latin:
            return "Latn";
        case Script::Greek:
            return "Grek";
        case Script::Cyrillic:
            return "Cyrl";
        case Script::Hebrew:
            return "Hebr";
        case Script::Arabic:
            return "Arab";
        case Script::Thai:
            return "Thai";
        case Script::Hangul:
            return "Hang";
        case Script::Han:
            return "Hani";
        case Script::Common:
        case Script::Other:
            break;
    }
    // Common and Other both end up with this tag.
    return "Zyyy";
}

// Joiners and variation selectors are in this set as well as in IsIgnorable. Membership makes
// Split give a character the face of the one before it, without asking whether that face has a
// glyph.
bool IsMark(char32_t c) {
    return In(c, 0x0300, 0x036F) || In(c, 0x0483, 0x0489) || In(c, 0x0591, 0x05BD) || c == 0x05BF ||
           In(c, 0x05C1, 0x05C2) || In(c, 0x05C4, 0x05C5) || c == 0x05C7 || In(c, 0x0610, 0x061A) ||
           In(c, 0x064B, 0x065F) || c == 0x0670 || In(c, 0x06D6, 0x06DC) || In(c, 0x06DF, 0x06E4) ||
           In(c, 0x06E7, 0x06E8) || In(c, 0x06EA, 0x06ED) || In(c, 0x08D3, 0x08FF) || c == 0x0E31 ||
           In(c, 0x0E34, 0x0E3A) || In(c, 0x0E47, 0x0E4E) || In(c, 0x1AB0, 0x1AFF) || In(c, 0x1DC0, 0x1DFF) ||
           In(c, 0x20D0, 0x20FF) || In(c, 0x302A, 0x302F) || In(c, 0x3099, 0x309A) || In(c, 0xFE20, 0xFE2F) ||
           c == 0x200C || c == 0x200D || In(c, 0xFE00, 0xFE0F) || In(c, 0xE0100, 0xE01EF);
}

bool IsIgnorable(char32_t c) {
    return In(c, 0x200B, 0x200F) || In(c, 0x202A, 0x202E) || In(c, 0x2060, 0x2064) || In(c, 0x2066, 0x2069) ||
           In(c, 0xFE00, 0xFE0F) || c == 0xFEFF || c == 0x00AD || In(c, 0xE0100, 0xE01EF);
}

// Order matters: marks, digits and separators that lie inside the Arabic and Hebrew blocks must be
// picked out before the block tests, which would otherwise call them letters. The Arabic comma
// 0x060C, for example, has to reach the CS test before the AL one.
BidiClass BidiClassOf(char32_t c) {
    if (IsMark(c)) return BidiClass::NSM;
    if (In(c, '0', '9') || In(c, 0x06F0, 0x06F9) || c == 0xB2 || c == 0xB3 || c == 0xB9 ||
        In(c, 0xFF10, 0xFF19) || In(c, 0x2070, 0x2079) || In(c, 0x2080, 0x2089))
        return BidiClass::EN;
    if (In(c, 0x0660, 0x0669) || c == 0x066B || c == 0x066C) return BidiClass::AN;
    if (c == ' ' || c == '\t' || c == 0x0C || In(c, 0x2000, 0x200A) || c == 0x2028 || c == 0x205F ||
        c == 0x3000)
        return BidiClass::WS;
    if (c == '+' || c == '-' || c == 0x2212 || c == 0xFF0B || c == 0xFF0D) return BidiClass::ES;
    if (c == '#' || c == '$' || c == '%' || In(c, 0xA2, 0xA5) || c == 0xB0 || c == 0xB1 || c == 0x066A ||
        In(c, 0x20A0, 0x20CF) || c == 0x2030 || c == 0x2031)
        return BidiClass::ET;
    if (c == ',' || c == '.' || c == '/' || c == ':' || c == 0xA0 || c == 0x060C || c == 0x202F ||
        c == 0x2044 || c == 0xFF0C || c == 0xFF0E || c == 0xFF0F || c == 0xFF1A)
        return BidiClass::CS;
    if (In(c, 0x0590, 0x05FF) || In(c, 0xFB1D, 0xFB4F) || c == 0x200F) return BidiClass::R;
    if (In(c, 0x0600, 0x06FF) || In(c, 0x0750, 0x077F) || In(c, 0x08A0, 0x08FF) || In(c, 0xFB50, 0xFDFF) ||
        In(c, 0xFE70, 0xFEFF))
        return BidiClass::AL;
    // Thai, Hangul, Han and the unlisted scripts fall to the default here, as the right-to-left
    // blocks have already returned.
    switch (ScriptOf(c)) {
        case Script::Common:
            return BidiClass::ON;
        default:
            return BidiClass::L;
    }
}

// Each pass rewrites the classes in t in place and relies on the passes before it, so their order
// is part of the algorithm. The result holds levels 0 to 2. A negative baseLevel means detect; of
// other values only the lowest bit counts. An empty line gives an empty result and still reports
// its base.
std::vector<uint8_t> ResolveLevels(std::u32string_view line, int baseLevel, int* resolvedBase) {
    const size_t n = line.size();
    std::vector<BidiClass> t(n);
    for (size_t i = 0; i < n; ++i) t[i] = BidiClassOf(line[i]);

    int base = baseLevel;
    if (base < 0) {
        base = 0;
        for (BidiClass b : t) {
            if (b == BidiClass::L) break;
            if (b == BidiClass::R || b == BidiClass::AL) {
                base = 1;
                break;
            }
        }
    }
    base &= 1;
    if (resolvedBase) *resolvedBase = base;
    // Stands in for the strong character before the line, so leading marks and digits have
    // something to follow.
    const BidiClass sos = base ? BidiClass::R : BidiClass::L;

    // W1: marks take the class of what they follow.
    for (size_t i = 0; i < n; ++i)
        if (t[i] == BidiClass::NSM) t[i] = i == 0 ? sos : t[i - 1];
    // W2: European digits after Arabic letters are Arabic numbers. W3: AL -> R.
    BidiClass lastStrong = sos;
    // This has to finish before AL is folded into R, because afterwards Arabic letters could not
    // be told from Hebrew ones: digits after Arabic become AN, digits after Hebrew stay EN.
    for (size_t i = 0; i < n; ++i) {
        if (IsStrong(t[i]))
            lastStrong = t[i];
        else if (t[i] == BidiClass::EN && lastStrong == BidiClass::AL)
            t[i] = BidiClass::AN;
    }
    for (auto& b : t)
        if (b == BidiClass::AL) b = BidiClass::R;
    // W4: one separator between two numbers of a kind joins them.
    for (size_t i = 1; i + 1 < n; ++i) {
        // In "1,5" the comma becomes part of the number. In "1,,5" neither comma has digits on
        // both sides, so both stay separators and turn neutral later.
        if (t[i - 1] == BidiClass::EN && t[i + 1] == BidiClass::EN &&
            (t[i] == BidiClass::ES || t[i] == BidiClass::CS))
            t[i] = BidiClass::EN;
        else if (t[i - 1] == BidiClass::AN && t[i + 1] == BidiClass::AN && t[i] == BidiClass::CS)
            t[i] = BidiClass::AN;
    }
    // W5: terminators (%, $, ...) next to European digits belong to the number.
    for (size_t i = 0; i < n; ++i) {
        if (t[i] != BidiClass::ET) continue;
        size_t j = i;
        while (j < n && t[j] == BidiClass::ET) ++j;
        // One touching side is enough for the whole stretch: in "$$5" both signs join the number,
        // while a "%" standing between letters becomes neutral.
        bool touches = (i > 0 && t[i - 1] == BidiClass::EN) || (j < n && t[j] == BidiClass::EN);
        for (size_t k = i; k < j; ++k) t[k] = touches ? BidiClass::EN : BidiClass::ON;
        // The loop's own increment then lands on j, the first character after the stretch.
        i = j - 1;
    }
    // W6: the remaining separators and terminators are neutral.
    for (auto& b : t)
        if (b == BidiClass::ES || b == BidiClass::ET || b == BidiClass::CS) b = BidiClass::ON;
    // W7: European digits after left-to-right text are left to right.
    lastStrong = sos;
    // The start of the line counts too: in a left-to-right line that begins with "12" the digits
    // become L and stay at level 0. EN survives where the last strong character is R.
    for (size_t i = 0; i < n; ++i) {
        if (t[i] == BidiClass::L || t[i] == BidiClass::R)
            lastStrong = t[i];
        else if (t[i] == BidiClass::EN && lastStrong == BidiClass::L)
            t[i] = BidiClass::L;
    }
    // N1/N2: neutrals between two runs of one direction take it (numbers count as right to
    // left); others take the paragraph's direction.
    auto dir = [&](BidiClass b) -> int {
        if (b == BidiClass::L) return 0;
        if (b == BidiClass::R || b == BidiClass::EN || b == BidiClass::AN) return 1;
        return -1;
    };
    // A space between two Hebrew words becomes R; between a Latin and a Hebrew word the sides
    // differ, so it takes the base direction. The ends of the line count as the base direction.
    for (size_t i = 0; i < n; ++i) {
        if (dir(t[i]) >= 0) continue;
        size_t j = i;
        while (j < n && dir(t[j]) < 0) ++j;
        int before = i == 0 ? base : dir(t[i - 1]);
        int after = j == n ? base : dir(t[j]);
        BidiClass fill =
            before == after ? (before ? BidiClass::R : BidiClass::L) : (base ? BidiClass::R : BidiClass::L);
        for (size_t k = i; k < j; ++k) t[k] = fill;
        i = j - 1;
    }
    // I1/I2: levels.
    std::vector<uint8_t> levels(n);
    // By now just L, R, EN and AN are left. With base 0, three Latin letters, a space, three
    // Hebrew letters, a space and "12" get 0000 1111 22. Level 2 is what keeps the digits in
    // reading order when VisualOrder reverses the Hebrew stretch.
    for (size_t i = 0; i < n; ++i) {
        int lv = base;
        if (base == 0) {
            if (t[i] == BidiClass::R)
                lv = 1;
            else if (t[i] == BidiClass::AN || t[i] == BidiClass::EN)
                lv = 2;
        } else {
            if (t[i] == BidiClass::L || t[i] == BidiClass::EN || t[i] == BidiClass::AN) lv = 2;
        }
        levels[i] = static_cast<uint8_t>(lv);
    }
    // L1: trailing white space goes back to the paragraph level.
    for (size_t i = n; i-- > 0;) {
        // The class is looked up again because the passes above have overwritten t. A joiner after
        // a final Hebrew letter, for example, had taken R and returns to the base level here.
        BidiClass original = BidiClassOf(line[i]);
        if (original != BidiClass::WS && !IsIgnorable(line[i])) break;
        levels[i] = static_cast<uint8_t>(base);
    }
    return levels;
}

// Works in four steps: levels, faces, scripts, then merging. The faces need the levels to choose
// between neighbours, and the scripts need both. The runs cover the line without gaps or overlaps,
// each beginning where the one before ended; an empty line gives no runs.
std::vector<Run> Split(std::u32string_view line, int faceCount, const ProvidesFn& provides, int baseLevel) {
    const size_t n = line.size();
    std::vector<Run> runs;
    if (n == 0) return runs;
    std::vector<uint8_t> levels = ResolveLevels(line, baseLevel);

    auto firstProvider = [&](char32_t c) {
        for (int f = 0; f < faceCount; ++f)
            if (provides(f, c)) return f;
        return -1;
    };

    // Faces: characters with a script of their own pick first; shared characters then join a
    // neighbour that has them.
    constexpr int kPending = -2;
    // Pending differs from the -1 of firstProvider, which is replaced by face 0 before it is
    // stored, so no entry still holds -2 after the second pass.
    std::vector<int> face(n, kPending);
    std::vector<Script> script(n);
    for (size_t i = 0; i < n; ++i) {
        script[i] = ScriptOf(line[i]);
        bool shared = script[i] == Script::Common || IsMark(line[i]) || IsIgnorable(line[i]);
        if (!shared) {
            int f = firstProvider(line[i]);
            face[i] = f < 0 ? 0 : f;
        }
    }
    // A shared character prefers the neighbour in its own direction (a space after an Arabic
    // word in English text belongs to the English), then any neighbour that has it.
    for (size_t i = 0; i < n; ++i) {
        // Going left to right, everything before i already has a face, so i - 1 can be used
        // directly. To the right, j has to skip entries that are still pending.
        if (face[i] != kPending) continue;
        char32_t c = line[i];
        bool attach = IsMark(c) || IsIgnorable(c);
        size_t j = i + 1;
        while (j < n && face[j] == kPending) ++j;
        bool hasPrev = i > 0, hasNext = j < n;
        bool prevFits = hasPrev && (attach || provides(face[i - 1], c));
        bool nextFits = hasNext && !attach && provides(face[j], c);
        // A space between Arabic and English in a left-to-right line has level 0 like the English,
        // so it takes the English face if that face has a space. Marks and ignorable characters
        // take the previous face whatever the level, and never look to the right.
        if (prevFits && (attach || levels[i - 1] == levels[i]))
            face[i] = face[i - 1];
        else if (nextFits && levels[j] == levels[i])
            face[i] = face[j];
        else if (prevFits)
            face[i] = face[i - 1];
        else if (nextFits)
            face[i] = face[j];
        else {
            // Reached when no neighbour fits, as for the first character of a line made of digits
            // alone; the following digits can then join it.
            int f = firstProvider(c);
            face[i] = f < 0 ? 0 : f;
        }
    }
    // Scripts: shared characters take the script of the text they stand in (the one before in
    // the same face, else the one after), so a run only ends where the writing really changes.
    auto isShared = [&](size_t i) { return script[i] == Script::Common || script[i] == Script::Other; };
    // A copy, so that script keeps the original values: the look-ahead and isShared below need
    // them, while the left neighbour is read in its settled form.
    std::vector<Script> resolved(script);
    for (size_t i = 0; i < n; ++i) {
        if (!isShared(i) && !IsMark(line[i])) continue;
        if (i > 0 && face[i - 1] == face[i] && levels[i - 1] == levels[i]) {
            resolved[i] = resolved[i - 1];
            continue;
        }
        // Mostly for the start of a face or level: an opening quote before "abc" finds the 'a' and
        // becomes Latin, provided nothing on the way changes face.
        size_t j = i + 1;
        while (j < n && (isShared(j) || IsMark(line[j])) && face[j] == face[i]) ++j;
        if (j < n && face[j] == face[i] && levels[j] == levels[i])
            resolved[i] = script[j];
        else
            resolved[i] = isShared(i) ? Script::Common : script[i];
    }

    // Reading index 0 relies on the early return for an empty line.
    Run cur{0, 1, face[0], resolved[0], levels[0]};
    for (size_t i = 1; i < n; ++i) {
        if (face[i] == cur.face && levels[i] == cur.level && resolved[i] == cur.script) {
            cur.end = i + 1;
            continue;
        }
        runs.push_back(cur);
        cur = Run{i, i + 1, face[i], resolved[i], levels[i]};
    }
    runs.push_back(cur);
    return runs;
}

// Returns indices into runs and leaves the runs themselves as they are. Levels 0, 1, 2 give the
// order 0, 2, 1: at k = 2 the last run is reversed alone, at k = 1 the last two swap.
std::vector<size_t> VisualOrder(const std::vector<Run>& runs) {
    std::vector<size_t> order(runs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (runs.empty()) return order;
    // Without an odd level lowestOdd stays 255, the loop below does not run, and the logical order
    // is the screen order.
    int highest = 0, lowestOdd = 255;
    for (const Run& r : runs) {
        highest = std::max<int>(highest, r.level);
        if (r.level & 1) lowestOdd = std::min<int>(lowestOdd, r.level);
    }
    // L2: from the highest level down to the lowest odd one, reverse every stretch of runs at
    // that level or above. Each run's own glyphs are already in order from the shaper.
    for (int k = highest; k >= lowestOdd && k > 0; --k) {
        // Stretches are looked for in the order as already rearranged by the higher levels, hence
        // runs[order[i]] and not runs[i].
        for (size_t i = 0; i < order.size();) {
            if (runs[order[i]].level < k) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < order.size() && runs[order[j]].level >= k) ++j;
            std::reverse(order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(j));
            i = j;
        }
    }
    return order;
}

}  // namespace platform::TextRuns
