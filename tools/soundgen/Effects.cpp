/*
 * Tries the round recipes first, then the interface ones, and throws if both return an empty
 * signal.
 */
#include "Effects.h"

#include <stdexcept>
#include <string>

namespace soundgen {

Mono SynthesiseEffect(SOUND_EFFECT_TYPE type) {
    Mono signal = RoundEffects::Synthesise(type);
    if (signal.empty()) signal = InterfaceEffects::Synthesise(type);
    if (signal.empty()) throw std::logic_error("no recipe for effect " + std::string(SoundTypeName(type)));
    return signal;
}

}  // namespace soundgen
