#pragma once
// The score of one looping music track: guitar and bass parts made of plucked notes, drum hits,
// and the tone and mix settings of each part. Tracks are written against the helpers below in
// beats and note names; times are converted to seconds here.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "Drums.h"
#include "PluckedString.h"

namespace soundgen {

// How a part's signal is shaped after the strings: body, amp and speaker.
struct GuitarTone {
    double body = 0.0;        // 0..1: resonance of an acoustic body (clean parts)
    double drive = 0.0;       // 0 clean .. 1 crunchy overdrive
    double lowCut = 80.0;     // Hz: the speaker's low corner
    double highCut = 7000.0;  // Hz: the speaker's high corner
    double presenceDb = 0.0;  // dB boost around 2.5 kHz, for a lead that cuts through
};

struct Part {
    std::string name;
    std::vector<Pluck> notes;
    GuitarTone tone;
    double levelDb = 0.0;
    double pan = 0.0;      // -1 left .. 1 right; a doubled part puts its takes at +pan and -pan
    bool doubled = false;  // a second, slightly different take for width (rhythm guitars)
    double reverbSend = 0.15;
    double delaySend = 0.0;
};

struct DrumHit {
    double start;  // seconds
    Drum drum;
    double velocity;
};

struct SongMix {
    double drumsDb = 0.0;
    double cymbalsDb = -4.0;
    double drumReverb = 0.08;
    double reverbRoom = 0.6;  // 0..1
    double reverbDamp = 0.4;  // 0..1
    double reverbDb = -3.0;
    double delayBeats = 0.75;  // echo time in beats
    double delayFeedback = 0.35;
};

class Song {
public:
    Song(std::string title, double bpm, int beatsPerBar, int bars, uint64_t seed);

    const std::string& Title() const { return m_title; }
    double Bpm() const { return m_bpm; }
    int BeatsPerBar() const { return m_beatsPerBar; }
    int Bars() const { return m_bars; }
    uint64_t Seed() const { return m_seed; }
    double Seconds(double beat) const { return beat * 60.0 / m_bpm; }
    double Length() const { return Seconds(static_cast<double>(m_bars * m_beatsPerBar)); }
    double BarBeat(int bar) const { return static_cast<double>(bar * m_beatsPerBar); }

    Part& AddPart(std::string name);
    const std::deque<Part>& Parts() const { return m_parts; }
    const std::vector<DrumHit>& Drums() const { return m_drums; }
    SongMix& Mix() { return m_mix; }
    const SongMix& Mix() const { return m_mix; }

    // One note at a beat, lasting `beats` (held that long, then damped). base gives the timbre.
    void Note(Part& part, double beat, int midi, double beats, Pluck base);
    // A chord struck across the strings, low to high (down) or high to low (up), `spread` seconds
    // between strings, all held for `beats`.
    void Strum(Part& part, double beat, const std::vector<int>& midis, double beats, bool down, Pluck base,
               double spread = 0.011);
    // A line written as "E5:1 r:.5 G5:.5v A5:2b": note or rest, a colon, its length in beats, and
    // optional marks: v vibrato, b bend up a whole step into the note, s slide up three semitones.
    // Returns the beat after the last note.
    double Melody(Part& part, double beat, std::string_view line, Pluck base);
    // A drum lane over one bar: one character per step, the steps filling the bar evenly
    // ("x" hit, "X" accent, "g" ghost, anything else a rest).
    void DrumBar(int bar, Drum drum, std::string_view steps, double velocity = 0.8);
    void Hit(double beat, Drum drum, double velocity);

private:
    double Humanise(double seconds);  // a few milliseconds of deterministic timing drift

    std::string m_title;
    double m_bpm;
    int m_beatsPerBar;
    int m_bars;
    uint64_t m_seed;
    Rng m_feel;
    std::deque<Part> m_parts;  // a deque: references from AddPart stay valid
    std::vector<DrumHit> m_drums;
    SongMix m_mix;
};

// One entry of a written line: a note (or a rest, midi -1), its length in beats, its marks.
struct LineNote {
    int midi;
    double beats;
    std::string marks;
};
// Parses the line format of Song::Melody; throws std::invalid_argument on a malformed token.
std::vector<LineNote> ParseLine(std::string_view line);

// MIDI number of a note name: "E2" = 40, "F#3" = 54, "Bb4" = 70, "A4" = 69.
int NoteNumber(std::string_view name);

// Voicings as offsets from a root.
namespace Chords {
inline const std::vector<int> Power{0, 7, 12};
inline const std::vector<int> PowerFull{0, 7, 12, 19};
inline const std::vector<int> Major{0, 7, 12, 16, 19};
inline const std::vector<int> Minor{0, 7, 12, 15, 19};
inline const std::vector<int> Dominant7{0, 7, 10, 16, 19};
inline const std::vector<int> Minor7{0, 7, 10, 15, 19};
inline const std::vector<int> Major7{0, 7, 11, 16, 19};
inline const std::vector<int> Sus2{0, 7, 12, 14, 19};
}  // namespace Chords

std::vector<int> Voice(int root, const std::vector<int>& shape);

}  // namespace soundgen
