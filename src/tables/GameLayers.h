#pragma once
// The physics layers of the round and the matrix of which of them collide.
//
//   wall        side and top walls
//   block       bricks and guard bricks
//   end         the floor (tagged "end")
//   ball        balls of the volley
//   ballSplash  a ball that passed a splash tile: its hits splash
//   0 (unnamed) buff tile triggers
//
// Balls meet everything but other balls; the static layers never meet each other (nothing there
// moves by physics). The numbers stay fixed so a node's layer can be compared without a lookup.
namespace GameLayers {

constexpr int Default = 0;
constexpr int wall = 8;
constexpr int block = 9;
constexpr int end = 10;
constexpr int ball = 11;
constexpr int ballSplash = 12;

// Names the layers and sets the matrix. Call at start-up; it can run again at any time (tests
// that reset the engine's layers call it to get the game's back).
void Define();

}  // namespace GameLayers
