#pragma once
// The object templates of the round's own objects ("GameBallItem"), and the one call that makes
// everything the game scene instantiates known to the engine.
namespace RoundTemplates {

// Registers "GameBallItem" (again, replacing an earlier builder: safe to call more than once).
void Register();
// The game's physics layers and collision matrix, and every template of the round: the ball,
// the brick field's and the effects'. Call before the game scene is built.
void PrepareGameScene();

}  // namespace RoundTemplates
