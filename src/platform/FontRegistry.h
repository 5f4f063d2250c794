#pragma once
// Logical fonts. The game names its two fonts, "GodoB" (every language but Thai) and
// "Pridi-Regular" (Thai); each name stands for a fallback chain of installed faces so that every
// language of the game has its glyphs: a Latin/Cyrillic/Greek face first, then CJK, Thai, Arabic,
// Hebrew and symbol faces. Text is split per character between the faces of the chain
// (TextRuns), so mixed-language texts render without missing glyphs.
//
// Faces are found through fontconfig by family and style, else by file name under the system's
// font folders. A font file in the resources ("Fonts/<name>.ttf" or .otf) goes first in its
// chain. An unknown logical name uses the default font (logged once).
#include <string>
#include <string_view>
#include <vector>

namespace platform::Fonts {

inline constexpr std::string_view kDefaultFont = "GodoB";
inline constexpr std::string_view kThaiFont = "Pridi-Regular";

struct FaceRequest {
    std::string family;  // fontconfig family, e.g. "Noto Sans CJK KR"
    std::string style;   // fontconfig style, e.g. "Bold"
    std::string file;    // file name looked for when fontconfig has no such face
    int index = 0;       // face within a collection file (file fallback)
};

// Which regional glyph forms the shared CJK ideographs take (Korean by default). The game sets
// it from the interface language; the built-in chains follow.
enum class CjkRegion { Korean, Japanese, SimplifiedChinese, TraditionalChinese };
void SetCjkRegion(CjkRegion region);
CjkRegion cjkRegion();

// Defines or replaces a logical font.
void Register(std::string_view name, std::vector<FaceRequest> chain);
bool Has(std::string_view name);
std::vector<std::string> Names();

// The faces a logical font resolved to, as "file#index", in chain order. Faces that are not
// installed are left out (each logged once, naming the face).
std::vector<std::string> ResolvedFaces(std::string_view name);

// True when some face of the chain has a glyph for every character of the text (line breaks,
// spaces and zero-width characters need none). missing receives the characters no face has.
bool ProvidesAll(std::string_view font, std::string_view utf8, std::u32string* missing = nullptr);

// Back to the built-in fonts with the Korean region; closes every open face.
void Reset();

}  // namespace platform::Fonts
