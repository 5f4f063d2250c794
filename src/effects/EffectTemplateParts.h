#pragma once
// The template builders of the effects, in two groups; EffectTemplates::Register calls both.
// Not for use outside the effects folder.
namespace EffectTemplates::Parts {

// Breaks, blasts, numbers, the laser beam and the big blast.
void RegisterBlasts();
// Flights, tokens, start items, the add-ball burst, lightning, splash outline, alert and the
// manager itself.
void RegisterFlights();

}  // namespace EffectTemplates::Parts
