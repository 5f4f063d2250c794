// guitar_bgm5 "Stadium Lights": F# minor, 72 BPM, a slow half-time anthem. A quiet verse of
// echoing clean arpeggios, then a chorus of wide overdriven chords under a singing lead with long
// vibrato, its last chord (the dominant) pulling back to the top.
#include "tracks/TrackList.h"

namespace soundgen {

// Sets up the mix and four parts first, then writes bars 0 to 7 as the verse and 8 to 15 as the
// chorus, with the drums in a pass of their own. The bar count given to Song, the 16 chord
// pointers and both loops must agree, since bar indexes the table directly. The Part references
// are used after later AddPart calls, so they have to stay valid while parts are being added.
Song ComposeStadiumLights() {
    Song song("Stadium Lights", 72, 4, 16, 505);
    auto& mix = song.Mix();
    mix.reverbRoom = 0.85;
    mix.reverbDamp = 0.45;
    mix.reverbDb = -3.0;
    // At 72 BPM, 0.75 beats is 0.625 s. The arpeggio moves in half beats, so its repeats fall
    // halfway between the plucks instead of on top of them.
    mix.delayBeats = 0.75;
    mix.delayFeedback = 0.42;
    mix.drumReverb = 0.18;

    Part& echoes = song.AddPart("echo arpeggio");
    echoes.tone = {0.1, 0.05, 150, 7500, 1.5};
    echoes.levelDb = -3.0;
    echoes.pan = 0.35;
    echoes.reverbSend = 0.35;
    echoes.delaySend = 0.45;

    Part& wall = song.AddPart("chord wall");
    wall.tone = {0.0, 0.85, 90, 4800, 1.0};
    wall.doubled = true;
    wall.pan = 0.85;
    wall.reverbSend = 0.2;

    Part& bass = song.AddPart("bass");
    bass.tone = {0.0, 0.12, 40, 2200, 0.0};
    bass.levelDb = -1.5;
    bass.reverbSend = 0.0;

    Part& lead = song.AddPart("lead");
    lead.tone = {0.0, 0.65, 200, 6000, 5.0};
    lead.levelDb = -1.0;
    lead.pan = -0.1;
    lead.reverbSend = 0.3;
    lead.delaySend = 0.35;

    // F#m D A E | F#m D A E | D E F#m F#m | D E C# C#, as open voicings low string first.
    const std::vector<int> Fsm{54, 61, 66, 69, 73}, D{50, 57, 62, 66, 69}, A{45, 52, 57, 61, 64},
        E{52, 59, 64, 68, 71}, Cs{49, 56, 61, 65, 68};
    const std::vector<int>* chords[16] = {&Fsm, &D, &A,   &E,   &Fsm, &D, &A,  &E,
                                          &D,   &E, &Fsm, &Fsm, &D,   &E, &Cs, &Cs};

    Pluck ring = Timbre::Clean(), big = Timbre::Ringing(), bassNote = Timbre::Bass();
    ring.brightness = 0.6;
    big.decay = 4.5;
    bassNote.decay = 3.0;
    for (int bar = 0; bar < 16; ++bar) {
        double b = song.BarBeat(bar);
        const auto& chord = *chords[bar];
        // Drops the root two octaves unless that falls below note 28, then just one: F# 54 gives
        // 30 and E 52 gives exactly 28, but D 50 would give 26 and so becomes 38.
        int bassRoot = chord[0] - 24 < 28 ? chord[0] - 12 : chord[0] - 24;
        if (bar < 8) {
            Arpeggio(song, echoes, b, chord, {0, 2, 4, 3, 1, 3, 4, 2}, 0.5, 2.0, ring);
            song.Note(bass, b, bassRoot, 3.9, bassNote);
        } else {
            std::vector<int> power{chord[0] - 12, chord[0] - 5, chord[0]};
            // Low roots move the whole voicing up an octave: F# stays at 42, 49, 54, while D would
            // start at 38 and becomes 50, 57, 62. The fifth added next builds on power[2], so it
            // must come after this choice.
            if (chord[0] - 12 < 40) power = {chord[0], chord[0] + 7, chord[0] + 12};
            power.push_back(power[2] + 7);
            song.Strum(wall, b, power, 2.45, true, big, 0.014);
            // This second strum lands on step 10 of the chorus kick pattern, and the first one
            // ends 0.05 beats before it.
            song.Strum(wall, b + 2.5, power, 1.45, true, big, 0.012);
            for (int e = 0; e < 8; ++e) song.Note(bass, b + 0.5 * e, bassRoot, 0.45, bassNote);
            Arpeggio(song, echoes, b, chord, {4, -1, 3, -1, 4, -1, 2, -1}, 0.5, 1.0, ring);
        }
    }

    Pluck voice = Timbre::Lead();
    voice.decay = 4.0;
    voice.vibratoRate = 5.2;
    // The durations add up to 32 beats, exactly the eight chorus bars. Keep that sum when changing
    // notes, or the lead slips against the chords.
    song.Melody(lead, song.BarBeat(8),
                "A5:1.5 F#5:.5 A5:1 B5:1 C#6:2v B5:1 A5:1 A5:1.5 G#5:.5 F#5:2v F#5:1 E5:1 F#5:2v "
                "A5:1 B5:1 C#6:1 D6:1 E6:2b D6:1 C#6:1 C#6:1.5 B5:.5 G#5:2v F5:3v r:1",
                voice);

    for (int bar = 0; bar < 16; ++bar) {
        if (bar < 8) {
            song.DrumBar(bar, Drum::Kick, "x.........x.....", 0.8);
            song.DrumBar(bar, Drum::Snare, "........x.......", 0.7);
            song.DrumBar(bar, Drum::ClosedHat, "x.x.x.x.x.x.x.x.", 0.5);
        } else {
            song.DrumBar(bar, Drum::Kick, "x.....x...x.....", 0.9);
            song.DrumBar(bar, Drum::Snare, bar == 15 ? "........X...xxxx" : "........X.......", 0.85);
            song.DrumBar(bar, Drum::Ride, "x.x.x.x.x.x.x.x.", 0.6);
            if (bar % 2 == 0) song.Hit(song.BarBeat(bar), Drum::Crash, 0.75);
        }
    }
    // The two tom patterns interlock, high on steps 12 and 14 and low on 13 and 15, to fill the
    // last beat before the chorus.
    song.DrumBar(7, Drum::TomHigh, "............x.x.", 0.7);
    song.DrumBar(7, Drum::TomLow, ".............x.x", 0.75);
    song.DrumBar(15, Drum::TomLow, "..........xx....", 0.8);
    song.Hit(0, Drum::Crash, 0.6);
    return song;
}

}  // namespace soundgen
