// guitar_bgm1 "Neon Drive": E minor, 132 BPM, driving rock. Palm-muted verse, a chorus with a
// 3-3-2 push and a singing lead, a bridge with a bright arpeggio; the last bar's fill falls back
// into the first.
#include "tracks/TrackList.h"

namespace soundgen {

Song ComposeNeonDrive() {
    Song song("Neon Drive", 132, 4, 24, 101);
    auto& mix = song.Mix();
    mix.reverbRoom = 0.55;
    mix.reverbDb = -5.0;
    mix.delayBeats = 0.75;
    mix.delayFeedback = 0.3;
    mix.drumsDb = 0.5;

    Part& rhythm = song.AddPart("rhythm");
    rhythm.tone = {0.0, 0.75, 90, 5200, 1.5};
    rhythm.doubled = true;
    rhythm.pan = 0.75;
    rhythm.reverbSend = 0.1;

    Part& bass = song.AddPart("bass");
    bass.tone = {0.0, 0.15, 40, 2400, 0.0};
    bass.levelDb = -1.0;
    bass.reverbSend = 0.0;

    Part& lead = song.AddPart("lead");
    lead.tone = {0.0, 0.6, 180, 6500, 4.0};
    lead.levelDb = -1.5;
    lead.pan = -0.12;
    lead.reverbSend = 0.25;
    lead.delaySend = 0.25;

    Part& sparkle = song.AddPart("arpeggio");
    sparkle.tone = {0.0, 0.2, 200, 8000, 2.0};
    sparkle.levelDb = -5.0;
    sparkle.pan = -0.45;
    sparkle.reverbSend = 0.3;
    sparkle.delaySend = 0.35;

    // One chord per bar: verse, chorus, bridge.
    const int roots[24] = {
        40, 48, 43, 50, 40, 48, 43, 50,  // Em C G D  Em C G D
        48, 50, 40, 40, 48, 50, 47, 47,  // C D Em Em  C D B B
        45, 48, 40, 50, 45, 48, 50, 50,  // Am C Em D  Am C D D
    };
    // Minor or major third above each root, for the arpeggio (Em, Am minor; the rest major).
    auto third = [](int root) { return root == 40 || root == 45 ? 3 : 4; };

    Pluck chug = Timbre::PalmMuted(), open = Timbre::Ringing(), bassNote = Timbre::Bass();
    for (int bar = 0; bar < 24; ++bar) {
        double b = song.BarBeat(bar);
        int root = roots[bar];
        auto power = Voice(root, Chords::Power);
        int bassRoot = root - 12;
        if (bar < 8) {
            for (int e = 0; e < 8; ++e) song.Strum(rhythm, b + 0.5 * e, power, 0.45, true, chug, 0.004);
            for (int e = 0; e < 8; ++e) song.Note(bass, b + 0.5 * e, bassRoot, 0.42, bassNote);
        } else if (bar < 16) {
            // The push: chords on 1, the and of 2, and 4's upbeat.
            song.Strum(rhythm, b, Voice(root, Chords::PowerFull), 1.45, true, open);
            song.Strum(rhythm, b + 1.5, power, 0.95, false, open);
            song.Strum(rhythm, b + 2.5, Voice(root, Chords::PowerFull), 1.45, true, open);
            song.Note(bass, b, bassRoot, 1.4, bassNote);
            song.Note(bass, b + 1.5, bassRoot + 12, 0.9, bassNote);
            song.Note(bass, b + 2.5, bassRoot, 1.4, bassNote);
        } else {
            song.Strum(rhythm, b, Voice(root, Chords::PowerFull), 1.9, true, open);
            for (int e = 4; e < 8; ++e) song.Strum(rhythm, b + 0.5 * e, power, 0.45, true, chug, 0.004);
            song.Note(bass, b, bassRoot, 0.95, bassNote);
            song.Note(bass, b + 1, bassRoot + 7, 0.95, bassNote);
            for (int e = 4; e < 8; ++e) song.Note(bass, b + 0.5 * e, bassRoot, 0.42, bassNote);
        }
        // The bright arpeggio over the second half of the verse and of the bridge.
        if ((bar >= 4 && bar < 8) || bar >= 20) {
            std::vector<int> tones{root + 12, root + 12 + third(root), root + 19, root + 24};
            Arpeggio(song, sparkle, b, tones, {0, 2, 3, 2, 1, 2, 3, 2, 0, 2, 3, 2, 1, 2, 3, 1}, 0.25, 0.6,
                     Timbre::Ringing());
        }
    }

    Pluck voice = Timbre::Lead();
    song.Melody(lead, song.BarBeat(8),
                "G5:1.5 E5:.5 G5:1 A5:1 F#5:1.5 D5:.5 A5:2v B5:1.5 A5:.5 G5:1 F#5:.5 E5:.5 E5:3v r:1 "
                "G5:1 A5:1 B5:1 C6:1 D6:2b C6:1 B5:1 B5:1.5 A5:.5 F#5:1 D#5:1 F#5:3v r:1",
                voice);
    song.Melody(
        lead, song.BarBeat(16),
        "A5:1 C6:.5 B5:.5 A5:1 E5:1 G5:1.5 A5:.5 C6:2v B5:.5 A5:.5 G5:.5 E5:.5 G5:1 B5:1 A5:2v F#5:1 D5:1",
        voice);

    for (int bar = 0; bar < 24; ++bar) {
        if (bar < 8) {
            song.DrumBar(bar, Drum::Kick, "x.......x.x.....");
            song.DrumBar(bar, Drum::Snare, "....x.......x...");
            song.DrumBar(bar, Drum::ClosedHat, "x.x.x.x.x.x.x.x.", 0.7);
        } else if (bar < 16) {
            song.DrumBar(bar, Drum::Kick, "x.....x...x.....");
            song.DrumBar(bar, Drum::Snare, "....X.......X...");
            song.DrumBar(bar, Drum::Ride, "x.x.x.x.x.x.x.x.", 0.65);
        } else if (bar < 23) {
            song.DrumBar(bar, Drum::Kick, "x.......x.......");
            song.DrumBar(bar, Drum::Snare, "....x..g....x..g");
            song.DrumBar(bar, Drum::ClosedHat, "xgxgxgxgxgxgxgxg", 0.65);
        }
        if (bar % 8 == 0) song.Hit(song.BarBeat(bar), Drum::Crash, 0.8);
        if (bar == 12 || bar == 20) song.Hit(song.BarBeat(bar), Drum::Crash, 0.6);
    }
    // The fill that leads back into the top of the loop.
    song.DrumBar(23, Drum::Kick, "x.......x.......");
    song.DrumBar(23, Drum::Snare, "....x.x.xxxx....", 0.75);
    song.DrumBar(23, Drum::TomHigh, "............xx..", 0.8);
    song.DrumBar(23, Drum::TomLow, "..............xx", 0.85);
    return song;
}

}  // namespace soundgen
