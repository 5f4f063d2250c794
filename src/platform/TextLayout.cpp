#include "platform/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <list>
#include <unordered_map>
#include <vector>

#include "platform/FontFaces.h"
#include "platform/LineBreaks.h"
#include "platform/Log.h"
#include "platform/SdlSurface.h"
#include "platform/TextRuns.h"
#include "platform/Time.h"

namespace platform {
namespace {

// A layout not asked for during this many frames is dropped from the cache.
constexpr int64_t kKeepFrames = 300;
// A cached layout not drawn for this many frames lets its picture go (the layout itself is
// small): a label that changes on every hit leaves a trail of layouts, not of pictures.
constexpr int64_t kPictureKeepFrames = 30;
constexpr int64_t kPictureSweepFrames = 30;
// At most this many layouts stay cached, the least recently asked for going first: labels that
// count down on every hit (a heavy volley's bricks) would otherwise keep thousands.
constexpr size_t kMaxEntries = 2048;

struct CacheEntry;
using Entries = std::unordered_map<std::string, CacheEntry>;

struct CacheEntry {
    std::shared_ptr<const TextImage> image;
    int64_t lastFrame = 0;
    std::list<Entries::value_type*>::iterator place;  // in Cache::recency
};

// The layouts by key, and the same entries from the most recently asked for to the least
// (elements of an unordered map stay where they are when it grows), so that dropping old
// layouts never walks the whole cache.
struct Cache {
    Entries entries;
    std::list<Entries::value_type*> recency;
    std::string key;  // the lookup key, built in place so that a hit allocates nothing
    int64_t nextPictureSweep = 0;

    void DropLeastRecent() {
        auto it = entries.find(recency.back()->first);
        recency.pop_back();
        entries.erase(it);
    }
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

template <typename T>
void AppendNumber(std::string& out, T value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, ec == std::errc() ? end : buffer);
    out += '\x1f';
}

// Relies on the enum listing anchors row by row, three to a row from left to right: value 5 gives
// 5 % 3 = 2, the right column.
int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;
}  // 0 left, 1 centre, 2 right

// Script and direction stay set on the face until changed, so this runs before each size query and
// each rendering. Both must use the same values, or the drawn glyphs would not match the measured
// widths.
void PrepareFace(TTF_Font* face, const char* script, bool rtl) {
    TTF_SetFontScriptName(face, script);
    TTF_SetFontDirection(face, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

}  // namespace

// Builds one TextImage; a friend of it.
class TextLayoutBuilder {
public:
    TextLayoutBuilder(std::string_view text, const TextStyle& style) {
        m_image = std::make_shared<TextImage>();
        m_image->m_text = std::string(text);
        m_image->m_style = style;
        m_faceCount = Fonts::ChainLength(style.font);
        m_faces.assign(static_cast<size_t>(m_faceCount), nullptr);
        m_tried.assign(static_cast<size_t>(m_faceCount), false);
    }

    std::shared_ptr<TextImage> Build() {
        TextImage& img = *m_image;
        // Without a single usable face nothing can be measured. The image keeps its zero size and
        // counts as complete only if there was no text to show.
        if (!Face(0)) {
            img.m_complete = img.m_text.empty();
            return m_image;
        }
        std::u32string all = TextRuns::DecodeUtf8(img.m_text);
        // Dropping the carriage returns first makes "\r\n" a single line break.
        std::erase(all, U'\r');
        std::replace(all.begin(), all.end(), U'\t', U' ');
        std::vector<Line> lines;
        size_t start = 0;
        // The piece after the last '\n' is wrapped too, even when it is empty: "a\n" gives two
        // lines, and a text emptied by the step above gives one blank line.
        while (true) {
            size_t nl = all.find(U'\n', start);
            std::u32string_view para =
                std::u32string_view(all).substr(start, nl == std::u32string::npos ? nl : nl - start);
            Wrap(para, lines);
            if (nl == std::u32string::npos) break;
            start = nl + 1;
        }
        Place(lines);
        return m_image;
    }

private:
    // The runs index into this line's own text and stay in reading order; runWidths runs parallel
    // to them. Descent is negative, as SDL_ttf reports it, so the line's height is ascent -
    // descent.
    struct Line {
        std::vector<TextRuns::Run> runs;
        std::u32string text;
        std::vector<int> runWidths;
        int width = 0;
        int ascent = 0, descent = 0;
    };

    // Faces open on first use: a Latin text never opens the CJK, Thai or Arabic faces.
    TTF_Font* Opened(int f) {
        if (f < 0 || f >= m_faceCount) return nullptr;
        auto i = static_cast<size_t>(f);
        if (!m_tried[i]) {
            // Marked before the attempt, so a face that fails to open is not tried again during
            // this build.
            m_tried[i] = true;
            m_faces[i] = Fonts::OpenFace(m_image->m_style.font, f, m_image->m_style.pixelSize);
        }
        return m_faces[i];
    }

    // Falls back to the first face of the chain that opens. Once Build has got a face here, later
    // calls cannot return null, because opened faces stay in m_faces; Measure relies on that.
    TTF_Font* Face(int f) {
        if (TTF_Font* face = Opened(f)) return face;
        for (int other = 0; other < m_faceCount; ++other)
            if (TTF_Font* face = Opened(other)) return face;
        return nullptr;
    }

    // Splits the text into runs and adds up their shaped widths. Wrap calls it for trial pieces as
    // well as for final lines.
    Line Measure(std::u32string_view text, int baseLevel) {
        Line line;
        line.text = std::u32string(text);
        const std::string& font = m_image->m_style.font;
        const int count = m_faceCount;
        // A face that has the character but cannot be opened counts as not providing it, so Split
        // goes on to the next one. Coverage is asked first, so a face is opened only when a
        // character needs it.
        auto provides = [&](int f, char32_t c) { return Fonts::FaceProvides(font, f, c) && Opened(f); };
        line.runs = TextRuns::Split(line.text, count, provides, baseLevel);
        TTF_Font* primary = Face(0);
        // These values stand only for a line without runs, which gives a blank line the height of
        // the primary face.
        line.ascent = TTF_FontAscent(primary);
        line.descent = TTF_FontDescent(primary);
        bool first = true;
        for (const auto& run : line.runs) {
            TTF_Font* face = Face(run.face);
            std::string utf8 =
                TextRuns::EncodeUtf8(std::u32string_view(line.text).substr(run.begin, run.end - run.begin));
            PrepareFace(face, TextRuns::ScriptTag(run.script), run.rtl());
            int w = 0, h = 0;
            if (TTF_SizeUTF8(face, utf8.c_str(), &w, &h) != 0) w = 0;
            line.runWidths.push_back(w);
            line.width += w;
            int a = TTF_FontAscent(face), d = TTF_FontDescent(face);
            // The first run replaces the primary face's metrics instead of widening them, so a
            // line set wholly in a fallback face has that face's height.
            line.ascent = first ? a : std::max(line.ascent, a);
            // The deepest descent is the smallest number: of -8 and -12 it is -12.
            line.descent = first ? d : std::min(line.descent, d);
            first = false;
            for (size_t i = run.begin; i < run.end; ++i) {
                char32_t c = line.text[i];
                if (c == U' ' || TextRuns::IsIgnorable(c) || TextRuns::IsMark(c)) continue;
                // Split hands a character that no face provides to face 0, so the gap shows up
                // here.
                if (!Fonts::FaceProvides(font, run.face, c)) m_image->m_complete = false;
            }
        }
        return line;
    }

    // Spaces at a line's end must not count towards its width, or centred and right-aligned lines
    // would be shifted.
    static std::u32string_view TrimEnd(std::u32string_view s) {
        while (!s.empty() && TextRuns::BidiClassOf(s.back()) == TextRuns::BidiClass::WS) s.remove_suffix(1);
        return s;
    }

    // Greedy wrapping at the paragraph's break opportunities (LineBreaks); a piece wider than
    // the line on its own is cut between characters (never before a mark).
    void Wrap(std::u32string_view para, std::vector<Line>& out) {
        int base = 0;
        TextRuns::ResolveLevels(para, -1, &base);
        const int limit = m_image->m_style.wrapWidth;
        if (limit <= 0 || para.empty()) {
            out.push_back(Measure(TrimEnd(para), base));
            return;
        }
        const size_t before = out.size();
        const std::vector<bool> breaks = LineBreaks::Opportunities(para);
        size_t lineStart = 0;
        while (lineStart < para.size()) {
            // Skip the spaces a break left at the start of the next line.
            while (lineStart < para.size() &&
                   TextRuns::BidiClassOf(para[lineStart]) == TextRuns::BidiClass::WS)
                ++lineStart;
            if (lineStart >= para.size()) break;
            size_t fit = lineStart;  // end of the longest piece that fits
            for (size_t end = lineStart + 1; end <= para.size(); ++end) {
                bool opportunity = end == para.size() || breaks[end];
                if (!opportunity) continue;
                Line probe = Measure(TrimEnd(para.substr(lineStart, end - lineStart)), base);
                if (probe.width > limit && fit > lineStart) break;
                if (probe.width > limit) {
                    // Even the first piece is too wide: cut it where it still fits, never before
                    // a mark or a closing mark.
                    size_t cut = lineStart + 1;
                    for (size_t k = lineStart + 1; k < end; ++k) {
                        if (!LineBreaks::MayCutBefore(para, k)) continue;
                        if (Measure(para.substr(lineStart, k - lineStart), base).width > limit) break;
                        cut = k;
                    }
                    fit = cut;
                    break;
                }
                fit = end;
            }
            out.push_back(Measure(TrimEnd(para.substr(lineStart, fit - lineStart)), base));
            lineStart = fit;
        }
        if (out.size() == before) out.push_back(Measure(U"", base));  // a line of spaces is a blank line
    }

    // Finds the widest line first, since alignment needs it, then stacks the lines from the top
    // and stores their runs from left to right.
    void Place(const std::vector<Line>& lines) {
        TextImage& img = *m_image;
        const TextStyle& st = img.m_style;
        int width = 0;
        for (const Line& l : lines) width = std::max(width, l.width);
        int y = 0;
        for (size_t li = 0; li < lines.size(); ++li) {
            const Line& l = lines[li];
            int boxHeight = l.ascent - l.descent;
            int advance =
                li + 1 < lines.size() ? static_cast<int>(std::lround(boxHeight * st.lineSpacing)) : boxHeight;
            int column = Column(st.anchor);
            int x = column == 0 ? 0 : column == 1 ? (width - l.width) / 2 : width - l.width;
            for (size_t index : TextRuns::VisualOrder(l.runs)) {
                const TextRuns::Run& run = l.runs[index];
                TextImage::PlacedRun placed;
                // The text stays in reading order even for right-to-left runs; the direction set
                // on the face orders the glyphs.
                placed.utf8 =
                    TextRuns::EncodeUtf8(std::u32string_view(l.text).substr(run.begin, run.end - run.begin));
                placed.face = run.face;
                placed.script = TextRuns::ScriptTag(run.script);
                placed.rtl = run.rtl();
                placed.x = x;
                // The line's largest ascent is used, so runs from different faces share one
                // baseline.
                placed.baseline = y + l.ascent;
                placed.width = l.runWidths[index];
                x += placed.width;
                img.m_runs.push_back(std::move(placed));
            }
            y += advance;
        }
        img.m_width = width;
        img.m_height = y;
        img.m_lineCount = static_cast<int>(lines.size());
    }

    std::shared_ptr<TextImage> m_image;
    int m_faceCount = 0;
    std::vector<TTF_Font*> m_faces;
    // Tells a face that failed to open from one not asked for yet; both are null in m_faces.
    std::vector<bool> m_tried;
};

std::shared_ptr<const Sprite> TextImage::sprite() const {
    if (m_rendered) return m_sprite;
    // Set before any step that can fail, so a failure is remembered and later calls return the
    // null m_sprite without trying again.
    m_rendered = true;
    if (m_width <= 0 || m_height <= 0) return nullptr;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) {
        Log::Error(std::string("Text picture could not be made: ") + SDL_GetError());
        return nullptr;
    }
    // White with no coverage: blending white glyphs onto it keeps the colour white and only
    // gathers alpha, so edges are not darkened when the picture is tinted.
    SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));
    for (const PlacedRun& run : m_runs) {
        if (run.width <= 0) continue;
        // Opened anew rather than kept from the layout, because idle faces may be closed between
        // layout and first drawing.
        TTF_Font* face = Fonts::OpenFace(m_style.font, run.face, m_style.pixelSize);
        if (!face) continue;
        PrepareFace(face, run.script, run.rtl);
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (!glyphs) continue;
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
        // The glyph picture's top lies one face ascent above the baseline: baseline 40 and ascent
        // 30 put it at y = 10.
        SDL_Rect at{run.x, run.baseline - TTF_FontAscent(face), glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, target, &at);
        SDL_FreeSurface(glyphs);
    }
    SDL_SetSurfaceBlendMode(target, SDL_BLENDMODE_BLEND);
    auto pixels = std::make_shared<Sprite::Pixels>();
    // The surface passes to the pixels here, which the sprite then shares, so it is not freed in
    // this function.
    pixels->surface.reset(target);
    SpriteSettings settings;
    // One unit per pixel makes the sprite's own size equal the layout's pixel size.
    settings.pixelsPerUnit = 1;
    m_sprite = std::make_shared<Sprite>(m_text, m_width, m_height, settings, std::move(pixels));
    return m_sprite;
}

void TextImage::ReleasePicture() const {
    m_sprite.reset();
    m_rendered = false;
}

namespace TextLayout {

std::shared_ptr<const TextImage> Get(std::string_view text, const TextStyle& style) {
    Cache& cache = TheCache();
    std::string& key = cache.key;
    key.clear();
    key += style.font;
    key += '\x1f';
    AppendNumber(key, style.pixelSize);
    AppendNumber(key, static_cast<int>(style.anchor));
    AppendNumber(key, style.wrapWidth);
    AppendNumber(key, style.lineSpacing);
    key += text;
    const int64_t frame = Time::frameCount();
    if (auto it = cache.entries.find(key); it != cache.entries.end()) {
        it->second.lastFrame = frame;
        cache.recency.splice(cache.recency.begin(), cache.recency, it->second.place);
        return it->second.image;
    }
    std::shared_ptr<const TextImage> image = TextLayoutBuilder(text, style).Build();
    auto [it, added] = cache.entries.emplace(key, CacheEntry{image, frame, {}});
    cache.recency.push_front(&*it);
    it->second.place = cache.recency.begin();
    return image;
}

void EndFrame(int64_t frame) {
    Cache& cache = TheCache();
    while (!cache.recency.empty() && (cache.entries.size() > kMaxEntries ||
                                      cache.recency.back()->second.lastFrame + kKeepFrames < frame))
        cache.DropLeastRecent();
    if (frame < cache.nextPictureSweep) return;
    cache.nextPictureSweep = frame + kPictureSweepFrames;
    for (auto r = cache.recency.rbegin(); r != cache.recency.rend(); ++r) {
        const CacheEntry& entry = (*r)->second;
        if (entry.lastFrame + kPictureKeepFrames >= frame) break;
        if (entry.image.use_count() == 1) entry.image->ReleasePicture();
    }
    Fonts::Trim();
}

void ClearCache() {
    Cache& cache = TheCache();
    cache.recency.clear();
    cache.entries.clear();
    cache.nextPictureSweep = 0;
}
size_t CacheSize() {
    return TheCache().entries.size();
}

}  // namespace TextLayout
}  // namespace platform
