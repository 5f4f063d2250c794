#pragma once
// Internal to the engine: the opened faces behind a logical font. Face pointers stay valid until
// Trim (once per frame) or Reset.
#include <SDL_ttf.h>

#include <string_view>
#include <vector>

namespace platform::Fonts {

// Initialises the font library once; false (logged) when it cannot start.
bool EnsureTtf();
// One face of the chain opened at a pixel size; nullptr when it is missing or cannot be opened.
// Text needs only the faces its characters fall into, so layouts open faces through this.
TTF_Font* OpenFace(std::string_view name, int face, int pixelSize);
// Glyph coverage of face `face` of the chain (size independent, cached per character).
bool FaceProvides(std::string_view name, int face, char32_t c);
int ChainLength(std::string_view name);
// Closes the least recently used faces beyond a small limit.
void Trim();

}  // namespace platform::Fonts
