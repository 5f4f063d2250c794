/*
 * Turns a logical font name into a list of installed font files and opens them as SDL_ttf faces on
 * demand. Resolve builds and caches the list for a name, Open caches faces by file, index and
 * pixel size, and FaceProvides caches which characters a face covers. These caches live in the one
 * State behind S(), which has no lock, so calls belong on one thread. Changing the region or a
 * chain drops the resolved lists, and they are rebuilt at the next lookup.
 */
#include "platform/FontRegistry.h"

#include <fontconfig/fontconfig.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "platform/FontFaces.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/TextRuns.h"

namespace platform::Fonts {
namespace fs = std::filesystem;
namespace {

// One face inside a font file. The index is needed because a .ttc collection holds several, so the
// key joins both, as in "NotoSansCJK-Bold.ttc#1" after the folder.
struct ResolvedFace {
    std::string file;
    int index = 0;
    // Made on first use and kept: text layout asks for them once per character.
    mutable std::string key;
    // Points into a std::map, whose entries stay in place as others are added. It would dangle
    // once State::coverage is cleared, so the resolved lists must be cleared with it, as Reset
    // does.
    mutable std::unordered_map<char32_t, bool>* coverage = nullptr;  // in State::coverage
    const std::string& Key() const {
        if (key.empty()) key = file + "#" + std::to_string(index);
        return key;
    }
};

struct OpenFace {
    TTF_Font* font = nullptr;
    // The value of State::useClock at the last request; the smallest one is closed first.
    uint64_t lastUse = 0;
};

// Faces kept open between frames; Trim closes the least recently used beyond this.
constexpr size_t kMaxOpenFaces = 48;
// Coverage is asked of a face opened at this size (it does not depend on size).
constexpr int kCoverageSize = 16;

struct State {
    CjkRegion region = CjkRegion::Korean;
    // std::less<> allows lookups by string_view without building a std::string.
    std::map<std::string, std::vector<FaceRequest>, std::less<>> chains;
    std::map<std::string, std::vector<ResolvedFace>, std::less<>> resolved;
    std::map<std::string, OpenFace> open;                                // "file#index@px"
    std::map<std::string, std::unordered_map<char32_t, bool>> coverage;  // "file#index"
    // The prefixes "font:", "face:" and "open:" keep the kinds of message apart, so each problem
    // is logged once per kind.
    std::set<std::string> reported;                // faces and names already logged as missing
    std::map<std::string, std::string> fileIndex;  // file name -> path, from the font folders
    bool fileIndexBuilt = false;
    // Goes up by one at each request that yields a face, which orders faces by use without reading
    // a clock.
    uint64_t useClock = 0;
    bool ttfFailed = false;
    bool fontconfigReady = false;

    State() = default;
    // A copy would own the same open faces and close them a second time.
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // At exit: the open faces, the font library (its shaping and rasteriser memory) and the
    // fontconfig cache go, so a leak-checked run ends with nothing of the text stack left.
    ~State() {
        // Faces must be closed while the library is still running, hence before TTF_Quit.
        for (auto& [key, face] : open) TTF_CloseFont(face.font);
        open.clear();
        if (TTF_WasInit() > 0) TTF_Quit();
        if (fontconfigReady) FcFini();
    }
};

State& S() {
    static State s;
    return s;
}

const char* CjkSuffix(CjkRegion r) {
    switch (r) {
        case CjkRegion::Japanese:
            return "JP";
        case CjkRegion::SimplifiedChinese:
            return "SC";
        case CjkRegion::TraditionalChinese:
            return "TC";
        case CjkRegion::Korean:
            break;
    }
    return "KR";
}

// Face order inside the Noto CJK collection files.
int CjkIndex(CjkRegion r) {
    switch (r) {
        case CjkRegion::Japanese:
            return 0;
        case CjkRegion::SimplifiedChinese:
            return 2;
        case CjkRegion::TraditionalChinese:
            return 3;
        case CjkRegion::Korean:
            break;
    }
    return 1;
}

void RegisterBuiltIns() {
    State& s = S();
    // Suffix and index must describe the same region, since fontconfig searches by family name and
    // the file search relies on the index. Japanese gives "Noto Sans CJK JP" with index 0, Korean
    // "Noto Sans CJK KR" with index 1.
    std::string cjk = CjkSuffix(s.region);
    int idx = CjkIndex(s.region);
    s.chains[std::string(kDefaultFont)] = {
        {"Noto Sans", "Bold", "NotoSans-Bold.ttf", 0},
        {"Noto Sans CJK " + cjk, "Bold", "NotoSansCJK-Bold.ttc", idx},
        {"Noto Sans Thai", "Bold", "NotoSansThai-Bold.ttf", 0},
        {"Noto Sans Arabic", "Bold", "NotoSansArabic-Bold.ttf", 0},
        {"Noto Sans Hebrew", "Bold", "NotoSansHebrew-Bold.ttf", 0},
        {"Noto Sans Symbols", "Bold", "NotoSansSymbols-Bold.ttf", 0},
        {"Noto Sans Symbols2", "Regular", "NotoSansSymbols2-Regular.ttf", 0},
    };
    // Thai first in the Thai chain, at the weight of the default chain: the light serif face
    // read visibly weaker than the other languages.
    s.chains[std::string(kThaiFont)] = {
        {"Noto Sans Thai", "Bold", "NotoSansThai-Bold.ttf", 0},
        {"Noto Sans", "Bold", "NotoSans-Bold.ttf", 0},
        {"Noto Sans CJK " + cjk, "Bold", "NotoSansCJK-Bold.ttc", idx},
        {"Noto Sans Arabic", "Bold", "NotoSansArabic-Bold.ttf", 0},
        {"Noto Sans Hebrew", "Bold", "NotoSansHebrew-Bold.ttf", 0},
        {"Noto Sans Symbols", "Bold", "NotoSansSymbols-Bold.ttf", 0},
        {"Noto Sans Symbols2", "Regular", "NotoSansSymbols2-Regular.ttf", 0},
    };
}

// Registers the built-in chains once, before the first lookup or change. Later refreshes, after a
// region change or a reset, call RegisterBuiltIns directly because this flag stays set.
void EnsureBuiltIns() {
    static bool done = false;
    if (!done) {
        done = true;
        RegisterBuiltIns();
    }
}

// Closed faces leave their tables' memory in the allocator's free lists; handing it back keeps
// a long run (a player trying every language) from holding every face it ever opened.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Invalidates every TTF_Font pointer handed out so far. The resolved lists and the coverage
// answers hold no such pointers and stay usable.
void CloseAll() {
    for (auto& [key, face] : S().open) TTF_CloseFont(face.font);
    S().open.clear();
    ReturnFreedMemory();
}

std::optional<ResolvedFace> FindWithFontconfig(const FaceRequest& wanted) {
    if (wanted.family.empty()) return std::nullopt;
    // Initialisation is tried once per run. The result is also stored in State, whose destructor
    // calls FcFini only after a success.
    static bool fcReady = S().fontconfigReady = FcInit() == FcTrue;
    if (!fcReady) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(wanted.family.c_str()));
    if (!wanted.style.empty())
        FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(wanted.style.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    // Listing (not matching) never substitutes another family for a missing one.
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    std::vector<ResolvedFace> found;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
        // The file string belongs to the pattern, so it is copied here before the set is
        // destroyed.
        found.push_back({reinterpret_cast<const char*>(file), index});
    }
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    if (found.empty()) return std::nullopt;
    // Several files can carry one family (a variable and a static cut); pick the same each run.
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.Key() < b.Key(); });
    return found.front();
}

std::optional<ResolvedFace> FindByFileName(const FaceRequest& wanted) {
    if (wanted.file.empty()) return std::nullopt;
    State& s = S();
    if (!s.fileIndexBuilt) {
        // Set before the scan, so the folders are walked once per run even if some are missing;
        // fonts installed later are not seen by this search.
        s.fileIndexBuilt = true;
        std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
        if (const char* home = std::getenv("HOME")) {
            folders.push_back(fs::path(home) / ".local/share/fonts");
            folders.push_back(fs::path(home) / ".fonts");
        }
        // emplace keeps the first path found for a file name, so a copy in /usr/share/fonts wins
        // over one of the same name in the home folder.
        for (const auto& folder : folders) {
            std::error_code ec;
            for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
                if (it->is_regular_file(ec))
                    s.fileIndex.emplace(it->path().filename().string(), it->path().string());
            }
        }
    }
    auto it = s.fileIndex.find(wanted.file);
    if (it == s.fileIndex.end()) return std::nullopt;
    return ResolvedFace{it->second, wanted.index};
}

// The returned reference stays valid until the resolved lists are cleared by SetCjkRegion,
// Register or Reset; adding other names does not move it.
const std::vector<ResolvedFace>& Resolve(std::string_view name) {
    EnsureBuiltIns();
    State& s = S();
    if (auto it = s.resolved.find(name); it != s.resolved.end()) return it->second;
    auto chainIt = s.chains.find(name);
    if (chainIt == s.chains.end()) {
        if (s.reported.insert("font:" + std::string(name)).second)
            Log::Warning("Unknown font " + std::string(name) + ", using " + std::string(kDefaultFont));
        // Recurses one level at most, because the default chain is registered by now. The copy
        // stored under the unknown name spares the next lookup this detour.
        const auto& fallback = Resolve(kDefaultFont);
        return s.resolved.emplace(std::string(name), fallback).first->second;
    }
    std::vector<ResolvedFace> faces;
    // A file of the same name among the game's resources becomes face 0, ahead of the installed
    // ones.
    if (auto own = Resources::Find("Fonts/" + std::string(name), {".ttf", ".otf"}))
        faces.push_back({own->string(), 0});
    for (const FaceRequest& wanted : chainIt->second) {
        // The folder scan behind FindByFileName is reached only when fontconfig has no answer. A
        // face found by neither is left out, so positions count found faces: without Thai, which
        // is third in the default chain, Arabic moves from position 3 to 2.
        auto face = FindWithFontconfig(wanted);
        if (!face) face = FindByFileName(wanted);
        if (face) {
            faces.push_back(*face);
        } else if (s.reported.insert("face:" + wanted.family + "/" + wanted.style).second) {
            Log::Warning("Font face not installed: " + wanted.family + " " + wanted.style + " (" +
                         wanted.file + "), used by " + std::string(name));
        }
    }
    return s.resolved.emplace(std::string(name), std::move(faces)).first->second;
}

// Two chains that contain the same face share one opened font per size, since the key holds no
// chain name. A failure is not cached: the next request tries again, but the log line appears
// once.
TTF_Font* Open(const ResolvedFace& face, int px) {
    State& s = S();
    std::string key = face.Key() + "@" + std::to_string(px);
    if (auto it = s.open.find(key); it != s.open.end()) {
        it->second.lastUse = ++s.useClock;
        return it->second.font;
    }
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), px, face.index);
    if (!font) {
        if (s.reported.insert("open:" + face.Key()).second)
            Log::Error("Font " + face.file + " could not be opened: " + TTF_GetError());
        return nullptr;
    }
    s.open.emplace(key, OpenFace{font, ++s.useClock});
    return font;
}

}  // namespace

bool EnsureTtf() {
    State& s = S();
    if (TTF_WasInit() > 0) return true;
    // A failed start is remembered, so text drawn every frame neither retries nor logs again.
    if (s.ttfFailed) return false;
    if (TTF_Init() != 0) {
        s.ttfFailed = true;
        Log::Error(std::string("Text rendering unavailable: ") + TTF_GetError());
        return false;
    }
    return true;
}

// Kept apart from Open so that opening a face never closes another one that the same frame still
// uses. With 50 faces open, the two least recently used go.
void Trim() {
    State& s = S();
    while (s.open.size() > kMaxOpenFaces) {
        auto oldest = std::min_element(s.open.begin(), s.open.end(),
                                       [](auto& a, auto& b) { return a.second.lastUse < b.second.lastUse; });
        TTF_CloseFont(oldest->second.font);
        s.open.erase(oldest);
    }
}

void SetCjkRegion(CjkRegion region) {
    EnsureBuiltIns();
    if (S().region == region) return;
    // Must be set before RegisterBuiltIns, which reads the region to choose the CJK family and
    // index.
    S().region = region;
    RegisterBuiltIns();
    // The cached lists still name the previous region's CJK face.
    S().resolved.clear();
    // The other region's CJK faces (at every size they were opened at) are not asked for again
    // until the player switches back.
    CloseAll();
}

CjkRegion cjkRegion() {
    return S().region;
}

// Replaces a chain already registered under the name. Open faces are kept, because their keys
// depend on file, index and size and not on the chain.
void Register(std::string_view name, std::vector<FaceRequest> chain) {
    EnsureBuiltIns();
    S().chains[std::string(name)] = std::move(chain);
    // Names that fell back to the default while this one was unknown resolve again too.
    S().resolved.clear();
}

// Tells whether a chain is registered, not whether its faces are installed.
bool Has(std::string_view name) {
    EnsureBuiltIns();
    return S().chains.count(name) != 0;
}

std::vector<std::string> Names() {
    EnsureBuiltIns();
    std::vector<std::string> out;
    for (auto& [name, chain] : S().chains) out.push_back(name);
    return out;
}

std::vector<std::string> ResolvedFaces(std::string_view name) {
    std::vector<std::string> out;
    for (const auto& f : Resolve(name)) out.push_back(f.Key());
    return out;
}

// Counts the faces that were found, which can be fewer than the chain requests, or 0.
int ChainLength(std::string_view name) {
    return static_cast<int>(Resolve(name).size());
}

TTF_Font* OpenFace(std::string_view name, int faceIndex, int pixelSize) {
    const auto& faces = Resolve(name);
    if (faceIndex < 0 || faceIndex >= static_cast<int>(faces.size()) || !EnsureTtf()) return nullptr;
    // Sizes below 1 are raised to 1, so a layout scaled down to nothing still asks for a valid
    // size.
    return Open(faces[static_cast<size_t>(faceIndex)], std::max(pixelSize, 1));
}

bool FaceProvides(std::string_view name, int faceIndex, char32_t c) {
    const auto& faces = Resolve(name);
    if (faceIndex < 0 || faceIndex >= static_cast<int>(faces.size()) || !EnsureTtf()) return false;
    const ResolvedFace& face = faces[static_cast<size_t>(faceIndex)];
    // Looked up by key once per resolved face; later characters go straight through the pointer.
    // Chains sharing a face share the answers.
    if (!face.coverage) face.coverage = &S().coverage[face.Key()];
    auto& cache = *face.coverage;
    if (auto it = cache.find(c); it != cache.end()) return it->second;
    TTF_Font* font = Open(face, kCoverageSize);
    // A face that cannot be opened is recorded as lacking the character, and that answer holds
    // until Reset.
    bool has = font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
    cache.emplace(c, has);
    return has;
}

// Appends to `missing` without clearing it, once per occurrence, so a character that appears twice
// in the text is listed twice.
bool ProvidesAll(std::string_view font, std::string_view utf8, std::u32string* missing) {
    std::u32string text = TextRuns::DecodeUtf8(utf8);
    int count = ChainLength(font);
    bool all = true;
    for (char32_t c : text) {
        // Whitespace, ignorable characters and the zero-width joiner and non-joiner need no glyph
        // of their own, so their absence from a font does not count.
        if (c == '\n' || c == '\r' || c == '\t' || c == ' ' || TextRuns::IsIgnorable(c) || c == 0x200C ||
            c == 0x200D)
            continue;
        bool found = false;
        for (int f = 0; f < count && !found; ++f) found = FaceProvides(font, f, c);
        if (!found) {
            all = false;
            if (missing) missing->push_back(c);
        }
    }
    return all;
}

// Returns chains, region and log memory to their initial state. The index of font files and a
// failed library start are kept.
void Reset() {
    CloseAll();
    State& s = S();
    s.chains.clear();
    s.resolved.clear();
    s.coverage.clear();
    s.reported.clear();
    s.region = CjkRegion::Korean;
    RegisterBuiltIns();
}

}  // namespace platform::Fonts
