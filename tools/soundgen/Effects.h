#pragma once
// The sound effects of the game, one recipe per effect type. Each returns the raw signal; the
// generator masters it (level, trim) before writing.
#include "Dsp.h"
#include "tables/SoundTypes.h"

namespace soundgen {

Mono SynthesiseEffect(SOUND_EFFECT_TYPE type);

// The recipes, split by where the effects play.
namespace RoundEffects {
Mono Synthesise(SOUND_EFFECT_TYPE type);  // empty when the type is not a round effect
}
namespace InterfaceEffects {
Mono Synthesise(SOUND_EFFECT_TYPE type);  // empty when the type is not an interface effect
}

}  // namespace soundgen
