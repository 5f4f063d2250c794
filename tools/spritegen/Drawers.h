#pragma once
// The drawers of the pictures whose paths come from game values (the sprite catalogue).
// Template pictures are drawn in Templates*.cpp.
#include <string>
#include <vector>

#include "GameData.h"
#include "Image.h"
#include "Library.h"
#include "Shape.h"

namespace spritegen::draw {

// Pixels per world unit of field pictures: a 0.64-unit cell is 128 pixels (twice the
// 100 pixels per unit of the reference screen).
inline constexpr float kPixelsPerUnit = 200.0f;

// The outline of a brick shape (rotation 0) in the pixels of a square picture, inset by `inset`.
Shape BrickOutline(const GameData& data, int shape, float size, float inset);

void Brick(Image& img, const GameData& data, int shape, int color);
void Unbreakable(Image& img);
void Transparent(Image& img);
void Dynamite(Image& img);
void BlockOpen(Image& img);
void Splash(Image& img, const GameData& data, int shape);

void EventMark(Image& img, int event);  // the mark over a square brick
void EventIcon(Image& img, int event);  // the centred icon of the ready miniature
void Buff(Image& img, int type);
void ReadyAddBall(Image& img);

void Item(Image& img, int type);
void StartItem(Image& img, int type);
void Ball(Image& img, int index, int size);
void GemPack(Image& img, int pack);
void Guitar(Image& img, int index, bool locked);
void Flag(Image& img, const std::string& code);
std::vector<std::string> KnownFlagCodes();  // every code Flag() can draw
void HelpPage(Image& img, Library& lib, const std::string& subject);

}  // namespace spritegen::draw
