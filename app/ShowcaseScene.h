#pragma once
// The art showcase (riffbreak --showcase, --showcase=2): a still 11-column field on which every
// kind of brick, every brick colour, every event mark and every buff tile stands once, drawn by
// the same field classes and templates as in play. The map is written here and goes through the
// game's map conversion and the field's opening drop; nothing moves after that, so a screenshot
// shows each piece on its own cell.
//
//   page 1  the nine colours, the shapes in their rotations, the open/close, see-through,
//           unbreakable, big and bomb bricks, and the event marks
//   page 2  the 25 buff tiles, and the guard bricks on the bottom row
namespace app::ShowcaseScene {

inline constexpr int kPageCount = 2;

// Builds the scene of a page (1 .. kPageCount); false for any other page.
bool Build(int page);

}  // namespace app::ShowcaseScene
