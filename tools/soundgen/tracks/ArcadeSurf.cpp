// guitar_bgm4 "Arcade Surf": G major, 168 BPM, bright and fast. A tremolo-picked lead drowned
// in spring-like reverb, off-beat chord chanks, a root-fifth bass; the second half drops the
// tremolo for twangy slides, and tom fills close each half.
#include "tracks/TrackList.h"

namespace soundgen {

Song ComposeArcadeSurf() {
    Song song("Arcade Surf", 168, 4, 32, 404);
    auto& mix = song.Mix();
    mix.reverbRoom = 0.8;
    mix.reverbDamp = 0.2;
    mix.reverbDb = -4.0;
    mix.delayBeats = 0.5;
    mix.delayFeedback = 0.3;
    mix.cymbalsDb = -5.0;

    Part& lead = song.AddPart("tremolo lead");
    lead.tone = {0.0, 0.15, 200, 8000, 3.0};
    lead.pan = -0.1;
    lead.reverbSend = 0.5;
    lead.delaySend = 0.2;

    Part& chanks = song.AddPart("chanks");
    chanks.tone = {0.0, 0.05, 200, 8500, 2.0};
    chanks.levelDb = -4.0;
    chanks.pan = 0.5;
    chanks.reverbSend = 0.35;

    Part& bass = song.AddPart("bass");
    bass.tone = {0.0, 0.1, 40, 2600, 0.0};
    bass.levelDb = -2.0;
    bass.reverbSend = 0.05;

    // Chord roots (guitar octave) per bar and whether the chord is minor.
    const int roots[32] = {
        43, 43, 52, 52, 48, 48, 50, 50,
        43, 43, 52, 52, 48, 50, 43, 43,  // G G Em Em C C D D G G Em Em C D G G
        52, 52, 48, 48, 43, 43, 50, 50,
        52, 52, 48, 48, 45, 50, 43, 50,  // Em Em C C G G D D Em Em C C Am D G D
    };
    auto isMinor = [](int root) { return root == 52 || root == 45; };

    Pluck chank = Timbre::Ringing(), bassNote = Timbre::Bass();
    chank.decay = 0.25;
    chank.brightness = 0.8;
    chank.velocity = 0.7;
    bassNote.brightness = 0.5;
    bassNote.decay = 0.6;
    for (int bar = 0; bar < 32; ++bar) {
        double b = song.BarBeat(bar);
        int r = roots[bar];
        std::vector<int> chord{r, r + (isMinor(r) ? 3 : 4), r + 7, r + 12};
        for (int beat = 0; beat < 4; ++beat)
            song.Strum(chanks, b + beat + 0.5, chord, 0.3, false, chank, 0.006);
        const int figure[8] = {0, 0, 7, 7, 12, 12, 7, 7};
        for (int e = 0; e < 8; ++e) song.Note(bass, b + 0.5 * e, r - 12 + figure[e], 0.45, bassNote);
    }

    // The tune: tremolo-picked in the first half, single twangy picks with slides in the second.
    Pluck twang = Timbre::Lead();
    twang.brightness = 0.85;
    twang.decay = 2.0;
    TremoloLine(song, lead, 0,
                "B4:2 D5:2 G5:3 F#5:1 E5:2 D5:2 B4:4 C5:2 E5:2 G5:3 E5:1 F#5:2 A5:2 D5:4 "
                "B4:2 D5:2 G5:2 B5:2 A5:2 G5:2 E5:4 E5:2 G5:2 F#5:2 A5:2 G5:6 r:2",
                twang);
    song.Melody(lead, song.BarBeat(16),
                "E5:1 G5:1 B5:2s E5:4 C5:1 E5:1 G5:2s C6:4 B5:2 A5:2 G5:4 F#5:2 E5:2 D5:4 "
                "E5:1 G5:1 B5:2s E5:4 C5:1 E5:1 G5:2s C6:4 A5:2 C6:2 D6:2 C6:2 B5:4 A5:2 F#5:2",
                twang);

    for (int bar = 0; bar < 32; ++bar) {
        bool fill = bar == 15 || bar == 31;
        song.DrumBar(bar, Drum::Kick, "x.......x.x.....", 0.85);
        song.DrumBar(bar, Drum::Snare, fill ? "....x.......xxxx" : "....x.......x...", 0.8);
        song.DrumBar(bar, Drum::ClosedHat, fill ? "x.x.x.x........." : "x.x.x.x.x.x.x.x.", 0.65);
        if (fill) {
            song.DrumBar(bar, Drum::TomHigh, "........xx......", 0.8);
            song.DrumBar(bar, Drum::TomLow, "..........xx....", 0.85);
        }
        if (bar % 16 == 0) song.Hit(song.BarBeat(bar), Drum::Crash, 0.75);
    }
    return song;
}

}  // namespace soundgen
