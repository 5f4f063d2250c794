#pragma once
// The instrument voices the tracks share, and playing techniques built from single notes.
#include <vector>

#include "Song.h"

namespace soundgen::Timbre {

// Picked electric guitar string, let ring.
inline Pluck Ringing() {
    Pluck p;
    p.brightness = 0.65;
    p.pickPosition = 0.17;
    p.decay = 3.0;
    p.release = 0.06;
    p.velocity = 0.85;
    return p;
}

// The picking hand resting on the strings at the bridge: a short, dark chug.
inline Pluck PalmMuted() {
    Pluck p;
    p.brightness = 0.35;
    p.pickPosition = 0.12;
    p.decay = 0.16;
    p.release = 0.04;
    p.velocity = 0.8;
    return p;
}

// Fingerpicked clean guitar: warm and long.
inline Pluck Clean() {
    Pluck p;
    p.brightness = 0.5;
    p.pickPosition = 0.27;
    p.decay = 4.0;
    p.release = 0.18;
    p.velocity = 0.7;
    return p;
}

// Single-note lead: bright pick near the bridge, vibrato set per note.
inline Pluck Lead() {
    Pluck p;
    p.brightness = 0.78;
    p.pickPosition = 0.11;
    p.decay = 3.5;
    p.release = 0.08;
    p.velocity = 0.9;
    p.vibratoRate = 5.6;
    return p;
}

// Electric bass, picked with the fingers.
inline Pluck Bass() {
    Pluck p;
    p.brightness = 0.38;
    p.pickPosition = 0.3;
    p.decay = 2.2;
    p.release = 0.07;
    p.velocity = 0.9;
    return p;
}

}  // namespace soundgen::Timbre

namespace soundgen {

// Rapid alternate picking of one note (surf lead): 16ths over `beats`.
inline void Tremolo(Song& song, Part& part, double beat, int midi, double beats, Pluck base) {
    int strokes = static_cast<int>(beats * 4.0 + 0.5);
    for (int i = 0; i < strokes; ++i) {
        base.velocity = i % 2 == 0 ? 0.85 : 0.7;  // down strokes land harder
        song.Note(part, beat + 0.25 * i, midi, 0.22, base);
    }
}

// A written line (Song::Melody's format) played with tremolo strokes on every note.
inline void TremoloLine(Song& song, Part& part, double beat, std::string_view line, Pluck base) {
    for (const LineNote& entry : ParseLine(line)) {
        if (entry.midi >= 0) Tremolo(song, part, beat, entry.midi, entry.beats, base);
        beat += entry.beats;
    }
}

// A broken chord: notes of `voicing` picked in `order` (indices), one per `step` beats, each let
// ring for `ring` beats.
inline void Arpeggio(Song& song, Part& part, double beat, const std::vector<int>& voicing,
                     const std::vector<int>& order, double step, double ring, Pluck base) {
    for (size_t i = 0; i < order.size(); ++i) {
        int index = order[i];
        if (index < 0 || index >= static_cast<int>(voicing.size())) continue;
        song.Note(part, beat + step * static_cast<double>(i), voicing[static_cast<size_t>(index)], ring,
                  base);
    }
}

}  // namespace soundgen
