#pragma once
// The five guitar tracks of the game, each a loop with its own key, tempo and arrangement.
#include "Song.h"
#include "tables/SoundTypes.h"

namespace soundgen {

// The score of a track (NONE has none and is never asked for).
Song ComposeTrack(SOUND_BGM_TYPE type);

}  // namespace soundgen
