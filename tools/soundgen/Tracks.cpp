/*
 * Maps each music type to the function that composes its score, and throws for a type that has no
 * track.
 */
#include "Tracks.h"

#include <stdexcept>

#include "tracks/TrackList.h"

namespace soundgen {

Song ComposeTrack(SOUND_BGM_TYPE type) {
    switch (type) {
        case SOUND_BGM_TYPE::guitar_bgm1:
            return ComposeNeonDrive();
        case SOUND_BGM_TYPE::guitar_bgm2:
            return ComposeSunsetArpeggio();
        case SOUND_BGM_TYPE::guitar_bgm3:
            return ComposeMidnightShuffle();
        case SOUND_BGM_TYPE::guitar_bgm4:
            return ComposeArcadeSurf();
        case SOUND_BGM_TYPE::guitar_bgm5:
            return ComposeStadiumLights();
        case SOUND_BGM_TYPE::NONE:
            break;
    }
    // Reached for NONE and for a value outside the enumeration, as the switch has no default case.
    throw std::invalid_argument("no track for this music type");
}

}  // namespace soundgen
