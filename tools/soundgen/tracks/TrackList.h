#pragma once
// One composer function per track; Tracks.cpp maps the track types onto them.
#include "Song.h"
#include "Timbres.h"

namespace soundgen {

Song ComposeNeonDrive();        // guitar_bgm1
Song ComposeSunsetArpeggio();   // guitar_bgm2
Song ComposeMidnightShuffle();  // guitar_bgm3
Song ComposeArcadeSurf();       // guitar_bgm4
Song ComposeStadiumLights();    // guitar_bgm5

}  // namespace soundgen
