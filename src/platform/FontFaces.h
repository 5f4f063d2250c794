#pragma once
// Internal to the engine: the opened faces behind a logical font. Face pointers stay valid until
// Trim (once per frame) or Reset.
#include <SDL_ttf.h>

#include <string_view>
#include <vector>

namespace platform::Fonts {

// Initialises the font library once; false (logged) when it cannot start.
bool EnsureTtf();
// The chain of a logical font opened at a pixel size (em size); empty when no face opened.
std::vector<TTF_Font*> OpenChain(std::string_view name, int pixelSize);
// Glyph coverage of face `face` of the chain (size independent, cached per character).
bool FaceProvides(std::string_view name, int face, char32_t c);
int ChainLength(std::string_view name);
// Closes the least recently used faces beyond a small limit.
void Trim();

}  // namespace platform::Fonts
