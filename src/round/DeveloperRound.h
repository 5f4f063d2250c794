#pragma once
// A developer's way into one level without the meta-game (riffbreak --level N): the game's data is
// loaded as at start-up, the level's round prepared and the game scene built at once.
//
// The round's screens open through the popup manager when their popups exist. Until then a loss
// is continued at once (as a continue bought with gems would, without charging them: the level is
// for trying, not for the economy), and the result of a cleared or lost level is written to the
// log and the level starts again two seconds later. Saves go to the data folder as in play; use
// --data-dir for a scratch one.
namespace DeveloperRound {

// False (logged) when the level has no record or no map. With volleyBalls above 0 every volley
// shoots that many balls (at least the round's own count), to try long volleys.
bool Start(int level, int volleyBalls = 0);

}  // namespace DeveloperRound
