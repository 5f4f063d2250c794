/*
 * Turns musical input in beats, note names and step patterns into timed plucks and drum hits.
 * Melody parses its line and passes each pitched entry to Note, Strum writes its plucks directly,
 * and DrumBar goes through Hit. All of them draw small timing and velocity variations from m_feel,
 * a single stream started from the song's seed. The order of calls is therefore part of the
 * result: adding one note changes the variations of those written after it.
 */
#include "Song.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace soundgen {

Song::Song(std::string title, double bpm, int beatsPerBar, int bars, uint64_t seed)
    : m_title(std::move(title)),
      m_bpm(bpm),
      m_beatsPerBar(beatsPerBar),
      m_bars(bars),
      m_seed(seed),
      m_feel(seed) {}

Part& Song::AddPart(std::string name) {
    m_parts.push_back(Part{});
    m_parts.back().name = std::move(name);
    return m_parts.back();
}

// Shifts a time by up to 3 ms either way; the clamp keeps an event on beat 0 from starting before
// the buffer.
double Song::Humanise(double seconds) {
    return std::max(0.0, seconds + m_feel.Range(-0.003, 0.003));
}

// base serves as the instrument's preset: its start, pitch and hold are replaced and its velocity
// is scaled, while the other fields pass through unchanged.
void Song::Note(Part& part, double beat, int midi, double beats, Pluck base) {
    base.start = Humanise(Seconds(beat));
    base.hz = MidiToHz(midi);
    base.hold = Seconds(beats);
    base.velocity = std::clamp(base.velocity * m_feel.Range(0.9, 1.05), 0.05, 1.0);
    part.notes.push_back(base);
}

void Song::Strum(Part& part, double beat, const std::vector<int>& midis, double beats, bool down, Pluck base,
                 double spread) {
    // Drawn once for the whole chord, so the strings keep their even spacing.
    double start = Humanise(Seconds(beat));
    for (size_t i = 0; i < midis.size(); ++i) {
        // An upstroke walks the list backwards: three notes sound in the order 2, 1, 0.
        size_t string = down ? i : midis.size() - 1 - i;
        Pluck p = base;
        p.start = start + spread * static_cast<double>(i);
        p.hz = MidiToHz(midis[string]);
        // Later strings are held for less time so that all are damped together. With a spread of
        // 0.01 s the fourth string starts 0.03 s late and is held 0.03 s less.
        p.hold = std::max(0.02, Seconds(beats) - spread * static_cast<double>(i));
        // The pick loses a little force as it crosses the strings.
        p.velocity = std::clamp(
            base.velocity * (1.0 - 0.05 * static_cast<double>(i)) * m_feel.Range(0.92, 1.04), 0.05, 1.0);
        part.notes.push_back(p);
    }
}

// Returns the beat just after the line, so a caller can start the next phrase there. A rest only
// moves the beat on.
double Song::Melody(Part& part, double beat, std::string_view line, Pluck base) {
    for (const LineNote& entry : ParseLine(line)) {
        if (entry.midi >= 0) {
            Pluck p = base;
            double seconds = Seconds(entry.beats);
            if (entry.marks.find('v') != std::string::npos) {
                p.vibratoDepth = std::max(p.vibratoDepth, 0.25);
                p.vibratoDelay = std::min(0.25, seconds * 0.3);
            }
            if (entry.marks.find('b') != std::string::npos) {
                p.slideSemitones = -2.0;
                p.slideTime = std::min(0.18, seconds * 0.5);
            }
            // Tested after 'b' and sets the same fields, so 's' wins when a note has both marks.
            // On a 0.4 s note 'b' glides for 0.18 s and 's' for 0.09 s.
            if (entry.marks.find('s') != std::string::npos) {
                p.slideSemitones = -3.0;
                p.slideTime = std::min(0.09, seconds * 0.4);
            }
            // Sounds for 96% of the written length, which leaves a short gap before the next note;
            // the beat still advances by the full length.
            Note(part, beat, entry.midi, entry.beats * 0.96, p);
        }
        beat += entry.beats;
    }
    return beat;
}

void Song::DrumBar(int bar, Drum drum, std::string_view steps, double velocity) {
    if (steps.empty()) return;
    // The pattern is stretched over one bar: in a four-beat bar 16 characters are 0.25 beats apart
    // and 12 make triplets. Characters other than x, X and g are silent but still take up a step,
    // spaces included.
    double step = static_cast<double>(m_beatsPerBar) / static_cast<double>(steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        double v = steps[i] == 'x'   ? velocity
                   : steps[i] == 'X' ? std::min(1.0, velocity * 1.25)
                   : steps[i] == 'g' ? velocity * 0.35
                                     : 0.0;
        if (v > 0.0) Hit(BarBeat(bar) + step * static_cast<double>(i), drum, v);
    }
}

void Song::Hit(double beat, Drum drum, double velocity) {
    // Braces evaluate their items from left to right, so the timing is always drawn before the
    // velocity.
    m_drums.push_back(DrumHit{Humanise(Seconds(beat)), drum, velocity * m_feel.Range(0.9, 1.05)});
}

std::vector<LineNote> ParseLine(std::string_view line) {
    std::vector<LineNote> notes;
    size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && line[pos] == ' ') ++pos;
        if (pos >= line.size()) break;
        // After the last token find returns npos, which min turns into the end of the line.
        size_t end = std::min(line.find(' ', pos), line.size());
        std::string_view token = line.substr(pos, end - pos);
        pos = end;

        size_t colon = token.find(':');
        if (colon == std::string_view::npos)
            throw std::invalid_argument("line token without length: " + std::string(token));
        std::string_view name = token.substr(0, colon), rest = token.substr(colon + 1);
        double beats = 0.0;
        auto parsed = std::from_chars(rest.data(), rest.data() + rest.size(), beats);
        if (parsed.ec != std::errc{} || beats <= 0.0) {
            throw std::invalid_argument("line token with a bad length: " + std::string(token));
        }
        // from_chars stops at the first character that is not part of the number, and the marks
        // begin there: "E4:1.5vb" gives 1.5 beats and "vb".
        std::string marks(parsed.ptr, rest.data() + rest.size());
        if (marks.find_first_not_of("vbs") != std::string::npos) {
            throw std::invalid_argument("line token with an unknown mark: " + std::string(token));
        }
        // The -1 for a rest is what Melody skips with its midi >= 0 test.
        notes.push_back(LineNote{name == "r" ? -1 : NoteNumber(name), beats, std::move(marks)});
    }
    return notes;
}

// Maps C4 to 60 and A4 to 69. The first character is always the letter, so "bb4" is B flat, 12 * 5
// + 11 - 1 = 70. An accidental may cross the octave: Cb4 is 59.
int NoteNumber(std::string_view name) {
    static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) throw std::invalid_argument("bad note name: " + std::string(name));
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') throw std::invalid_argument("bad note name: " + std::string(name));
    int semitone = kSemitone[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        semitone += 1, ++i;
    else if (name[i] == 'b')
        semitone -= 1, ++i;
    if (i >= name.size()) throw std::invalid_argument("bad note name: " + std::string(name));
    int octave = 0;
    auto digits = name.substr(i);
    auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), octave);
    // The octave must use up the rest of the name, so "C4x" is rejected.
    if (parsed.ec != std::errc{} || parsed.ptr != digits.data() + digits.size()) {
        throw std::invalid_argument("bad note name: " + std::string(name));
    }
    return 12 * (octave + 1) + semitone;
}

// Offsets are semitones from the root: shape {0, 7, 12} on 40 gives 40, 47, 52, in the order Strum
// plays downwards.
std::vector<int> Voice(int root, const std::vector<int>& shape) {
    std::vector<int> notes;
    notes.reserve(shape.size());
    for (int offset : shape) notes.push_back(root + offset);
    return notes;
}

}  // namespace soundgen
