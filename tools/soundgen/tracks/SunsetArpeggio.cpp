// guitar_bgm2 "Sunset Arpeggio": D major, 92 BPM, warm and easy. A fingerpicked clean guitar
// with a wooden body, soft bass and brushes-like drums; in the second half a sparkling high
// guitar and a slow melody join.
#include "tracks/TrackList.h"

namespace soundgen {

// Lays out parts and mix, then fills 16 bars: picking and bass run throughout, while sparkle and
// melody enter at bar 8. The chord table is indexed by bar, so its length and the loop limits must
// match the bar count given to Song. The Part references are used after further AddPart calls and
// must stay valid until the notes are written.
Song ComposeSunsetArpeggio() {
    Song song("Sunset Arpeggio", 92, 4, 16, 202);
    auto& mix = song.Mix();
    mix.reverbRoom = 0.75;
    mix.reverbDamp = 0.5;
    mix.reverbDb = -3.0;
    mix.delayBeats = 0.75;
    mix.delayFeedback = 0.35;
    mix.drumsDb = -4.0;
    mix.cymbalsDb = -6.0;
    mix.drumReverb = 0.15;

    Part& picking = song.AddPart("fingerpicking");
    picking.tone = {0.5, 0.0, 70, 7500, 0.0};
    picking.pan = -0.3;
    picking.reverbSend = 0.35;

    Part& sparkle = song.AddPart("sparkle");
    sparkle.tone = {0.2, 0.0, 300, 9000, 2.0};
    sparkle.levelDb = -5.0;
    sparkle.pan = 0.55;
    sparkle.reverbSend = 0.4;
    sparkle.delaySend = 0.3;

    Part& bass = song.AddPart("bass");
    bass.tone = {0.0, 0.0, 40, 1800, 0.0};
    bass.levelDb = -3.0;
    bass.reverbSend = 0.05;

    Part& melody = song.AddPart("melody");
    melody.tone = {0.25, 0.08, 150, 7000, 2.5};
    melody.levelDb = -1.0;
    melody.pan = 0.05;
    melody.reverbSend = 0.35;
    melody.delaySend = 0.3;

    // Open voicings, low string first: D, A, Bm, G.
    const std::vector<int> D{50, 57, 62, 66, 69}, A{45, 52, 57, 61, 64}, Bm{47, 54, 59, 62, 66},
        G{43, 50, 55, 59, 62};
    const std::vector<int>* chords[16] = {&D, &A, &Bm, &G, &D, &A, &G, &A, &Bm, &G, &D, &A, &G, &A, &D, &D};

    Pluck finger = Timbre::Clean(), bright = Timbre::Clean(), bassNote = Timbre::Bass();
    // Both guitars start from the same clean timbre; the changes here set the sparkle apart from
    // the picking, which keeps the defaults.
    bright.brightness = 0.75;
    bright.pickPosition = 0.14;
    bright.velocity = 0.55;
    bassNote.brightness = 0.25;
    bassNote.velocity = 0.75;
    for (int bar = 0; bar < 16; ++bar) {
        double b = song.BarBeat(bar);
        const auto& chord = *chords[bar];
        // Thumb on the bass strings on the beats, fingers on the trebles between.
        Arpeggio(song, picking, b, chord, {0, 2, 3, 4, 1, 3, 2, 4}, 0.5, 1.6, finger);
        // One octave under the chord's lowest note, giving 38 for D, 33 for A, 35 for Bm and 31
        // for G.
        song.Note(bass, b, chord[0] - 12, 1.9, bassNote);
        if (bar < 8) {
            song.Note(bass, b + 2, chord[0] - 12, 1.9, bassNote);
        } else {
            // chord[1] is the fifth, so a D bar now moves from 38 to 45, then returns to 38 for a
            // short pickup half a beat before the next bar.
            song.Note(bass, b + 2, chord[1] - 12, 1.4, bassNote);
            song.Note(bass, b + 3.5, chord[0] - 12, 0.45, bassNote);
            // Lifts the upper chord notes an octave; D gives 78, 81, 74, 81. The pattern below
            // indexes these four slots, not the chord, and its 16 quarter-beat steps fill the bar.
            std::vector<int> high{chord[3] + 12, chord[4] + 12, chord[2] + 12, chord[4] + 12};
            Arpeggio(song, sparkle, b, high, {0, 1, 2, 1, 3, 1, 2, 1, 0, 1, 2, 1, 3, 1, 0, 1}, 0.25, 0.5,
                     bright);
        }
    }

    Pluck sing = Timbre::Clean();
    sing.brightness = 0.62;
    sing.velocity = 0.85;
    sing.vibratoRate = 5.0;
    // Eight bars of four beats: the durations, rests included, must keep adding up to 32 for the
    // tune to stay with the chords and end with the song.
    song.Melody(melody, song.BarBeat(8),
                "F#5:1.5 E5:.5 D5:1 B4:1 D5:2v r:.5 B4:.5 D5:.5 E5:.5 F#5:1.5 A5:.5 F#5:1 E5:1 E5:3v r:1 "
                "D5:1 E5:1 F#5:1 G5:1 A5:2v G5:1 F#5:1 F#5:1.5 E5:.5 D5:2 D5:3v r:1",
                sing);

    for (int bar = 0; bar < 16; ++bar) {
        // From bar 8 the kick gains a hit on step 6, one and a half beats in, while rim and shaker
        // keep their patterns.
        song.DrumBar(bar, Drum::Kick, bar < 8 ? "x.........x....." : "x.....x...x.....", 0.75);
        song.DrumBar(bar, Drum::Rim, "....x.......x...", 0.7);
        song.DrumBar(bar, Drum::Shaker, "gxgxgxgxgxgxgxgx", 0.6);
        if (bar >= 8) song.DrumBar(bar, Drum::ClosedHat, "x.x.x.x.x.x.x.x.", 0.45);
    }
    song.Hit(song.BarBeat(8), Drum::Crash, 0.45);
    song.Hit(song.BarBeat(0), Drum::Crash, 0.35);
    return song;
}

}  // namespace soundgen
