/*
 * Turns stored sound names into values and values into clip paths, using the header's name tables.
 */
#include "tables/SoundTypes.h"

namespace {
std::string ClipPathOf(std::string_view name) {
    if (name.empty()) return {};
    return "Sounds/" + std::string(name);
}
}  // namespace

std::optional<SOUND_BGM_TYPE> SoundBgmTypeFromName(std::string_view name) {
    // NONE is not in kSoundBgmTracks, so the loop would miss it.
    if (name == "NONE") return SOUND_BGM_TYPE::NONE;
    for (const auto& [value, entry] : kSoundBgmTracks) {
        if (entry == name) return value;
    }
    return std::nullopt;
}

std::optional<SOUND_EFFECT_TYPE> SoundEffectTypeFromName(std::string_view name) {
    for (const auto& [value, entry] : kSoundEffects) {
        if (entry == name) return value;
    }
    return std::nullopt;
}

std::string SoundClipPath(SOUND_BGM_TYPE type) {
    // SoundTypeName gives "NONE" here, which would otherwise become "Sounds/NONE".
    if (type == SOUND_BGM_TYPE::NONE) return {};
    return ClipPathOf(SoundTypeName(type));
}

std::string SoundClipPath(SOUND_EFFECT_TYPE type) {
    return ClipPathOf(SoundTypeName(type));
}
