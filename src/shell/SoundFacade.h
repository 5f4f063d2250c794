#pragma once
// What the game asks of the sound manager: the background track, the two mute switches and the
// sound effects.
// The sound manager registers itself here when it starts (SoundFacade::Set(this)) and removes
// itself when it is destroyed; until then (and in tests without one) the requests are dropped.
#include "tables/SoundTypes.h"

class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    // Plays a track; NONE pauses the music.
    virtual void PlayBGM(SOUND_BGM_TYPE /*type*/) {}
    virtual void MuteBGM(bool /*isMute*/) {}
    virtual void SetMuteSFX(bool /*isMute*/) {}
    // Plays a sound effect once (the sound manager drops repeats of one effect within 0.05 s).
    virtual void PlayEffectSound(SOUND_EFFECT_TYPE /*type*/) {}
};

namespace SoundFacade {

// The registered sound manager, or a silent one.
ISoundManager& Get();
// Registers the sound manager (not owned); nullptr removes it.
void Set(ISoundManager* soundManager);

}  // namespace SoundFacade
