#pragma once
// Registers every effect template of the round with the engine's template store (idempotent):
// the field effects ("EffectBoom", "EffectMissile", "EffectTarget", "EffectGetGem", ...), the
// objects others own ("EffectLightning", "SplashLightningEffect", "EffectLaser",
// "EndAlertEffect") and "GameEffectManager". Call once before the game scene is built.
namespace EffectTemplates {

void Register();

}  // namespace EffectTemplates
