// guitar_bgm3 "Midnight Shuffle": a twelve-bar blues in A at 80 BPM with a triplet shuffle. A
// crunchy boogie riff on the low strings, off-beat chord stabs, a walking bass and a lead that
// bends its way into a turnaround.
#include "tracks/TrackList.h"

namespace soundgen {

Song ComposeMidnightShuffle() {
    Song song("Midnight Shuffle", 80, 4, 12, 303);
    auto& mix = song.Mix();
    mix.reverbRoom = 0.5;
    mix.reverbDb = -6.0;
    mix.delayBeats = 1.0 / 3.0;
    mix.delayFeedback = 0.2;
    mix.drumsDb = -1.0;
    mix.cymbalsDb = -3.0;

    Part& boogie = song.AddPart("boogie");
    boogie.tone = {0.0, 0.35, 80, 4500, 1.0};
    boogie.pan = -0.5;
    boogie.reverbSend = 0.12;

    Part& stabs = song.AddPart("stabs");
    stabs.tone = {0.1, 0.1, 150, 6000, 1.5};
    stabs.levelDb = -5.0;
    stabs.pan = 0.5;
    stabs.reverbSend = 0.2;

    Part& bass = song.AddPart("bass");
    bass.tone = {0.0, 0.05, 40, 2000, 0.0};
    bass.levelDb = -1.0;
    bass.reverbSend = 0.0;

    Part& lead = song.AddPart("lead");
    lead.tone = {0.0, 0.5, 200, 5500, 4.5};
    lead.levelDb = -0.5;
    lead.pan = 0.1;
    lead.reverbSend = 0.25;
    lead.delaySend = 0.2;

    // I7 IV7 I7 I7 | IV7 IV7 I7 I7 | V7 IV7 I7 V7, roots on the low strings.
    const int roots[12] = {45, 50, 45, 45, 50, 50, 45, 45, 52, 50, 45, 52};
    constexpr double kSwing = 2.0 / 3.0;  // the upbeat of a shuffle falls on the third triplet

    Pluck chug = Timbre::PalmMuted(), stab = Timbre::Ringing(), walk = Timbre::Bass();
    chug.decay = 0.35;
    chug.brightness = 0.45;
    stab.decay = 0.3;
    stab.brightness = 0.55;
    for (int bar = 0; bar < 12; ++bar) {
        double b = song.BarBeat(bar);
        int r = roots[bar];
        // Root with the fifth, then with the sixth, then the flat seventh: the boogie figure.
        const int upper[4] = {7, 9, 10, 9};
        for (int beat = 0; beat < 4; ++beat) {
            std::vector<int> pair{r, r + upper[beat]};
            song.Strum(boogie, b + beat, pair, kSwing - 0.05, true, chug, 0.006);
            song.Strum(boogie, b + beat + kSwing, pair, 1.0 - kSwing - 0.03, true, chug, 0.006);
        }
        std::vector<int> seventh{r + 12, r + 16, r + 19, r + 22};
        song.Strum(stabs, b + 1 + kSwing, seventh, 0.25, false, stab, 0.008);
        song.Strum(stabs, b + 3 + kSwing, seventh, 0.25, false, stab, 0.008);
        // Walking bass: up the chord in the first half of the form, down it later.
        const int up[4] = {0, 4, 7, 9}, down[4] = {12, 10, 9, 7};
        for (int beat = 0; beat < 4; ++beat) {
            int step = bar < 6 ? up[beat] : down[beat];
            song.Note(bass, b + beat, r - 12 + step, 0.9, walk);
        }
    }

    Pluck voice = Timbre::Lead();
    voice.decay = 2.5;
    song.Melody(lead, song.BarBeat(4),
                "A4:.667 C5:.333 D5:1b D5:.667 C5:.333 A4:1 F#4:.667 A4:.333 C5:2v r:1 "
                "E5:.667 E5:.333 C5:.667 A4:.333 C5:1b A4:1 A4:3v r:1 "
                "B4:1b G#4:.667 B4:.333 D5:2v C5:.667 A4:.333 F#4:1 A4:1 r:1 "
                "E5:.333 D5:.333 C5:.333 A4:1 C5:.667 A4:.333 G4:.667 E4:.333 A4:1.5v r:.5 G#4:2v",
                voice);

    for (int bar = 0; bar < 12; ++bar) {
        // Twelve triplet steps per bar.
        song.DrumBar(bar, Drum::Ride, "x.xx.xx.xx.x", 0.6);
        song.DrumBar(bar, Drum::Kick, "x.....x.....", 0.85);
        song.DrumBar(bar, Drum::Snare, bar == 11 ? "..gx..gxxxxX" : "..gx.....x..", 0.75);
        song.DrumBar(bar, Drum::ClosedHat, "...x.....x..", 0.5);
    }
    song.Hit(0, Drum::Crash, 0.6);
    return song;
}

}  // namespace soundgen
