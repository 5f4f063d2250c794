#pragma once
// Small neon symbols shared by many pictures (event marks, ready icons, items, help pages,
// interface icons). Each draws centred on `c` within a square of side `s` pixels.
#include "Image.h"
#include "Shape.h"

namespace spritegen::symbol {

void Bomb(Image& img, Vec c, float s);
void Missile(Image& img, Vec c, float s, float angle = 0);  // angle 0 points up
void Bolt(Image& img, Vec c, float s);
void Gift(Image& img, Vec c, float s);
void Gem(Image& img, Vec c, float s, Color tint);
void Pin(Image& img, Vec c, float s);
void LaserEmitter(Image& img, Vec c, float s, bool vertical, bool horizontal, bool diagonal, Color beam);
void Padlock(Image& img, Vec c, float s, bool open, Color tint);
void Key(Image& img, Vec c, float s, Color tint);
void SawBlade(Image& img, Vec c, float s);
// A straight arrow from a to b with a head at b.
void Arrow(Image& img, Vec a, Vec b, float width, Color col);
void Ball(Image& img, Vec c, float r, Color col);
void Shield(Image& img, Vec c, float s, Color col);
void Hammer(Image& img, Vec c, float s);
void Rocket(Image& img, Vec c, float s, float angle = 0);
void StarShape(Image& img, Vec c, float s, Color col, bool filled);
void Note(Image& img, Vec c, float s, Color col);
void Pick(Image& img, Vec c, float s, Color col);
void Gear(Image& img, Vec c, float s, Color col);
void Spark(Image& img, Vec c, float s, Color col);
void Plus(Image& img, Vec c, float s, float weight, Color col);
void Cross(Image& img, Vec c, float s, float weight, Color col);
// A dark disc behind a symbol so it reads on any brick colour.
void Backing(Image& img, Vec c, float r);

}  // namespace spritegen::symbol
