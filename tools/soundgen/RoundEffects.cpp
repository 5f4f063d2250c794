// Effects of the round: balls, brick hits and breaks, brick events, buff tiles and items.
// Those heard many times a second (impacts, breaks) are the shortest.
#include "EffectKit.h"
#include "Effects.h"

namespace soundgen::RoundEffects {
namespace {

using T = SOUND_EFFECT_TYPE;

// A ball against a brick: a muted string tick with a knock, over in a tenth of a second.
Mono BrickImpact() {
    Mono s;
    AddString(s, 0.0, MidiHz(76), 0.05, 0.55, 1.0, 11);
    AddNoise(s, 0.0, Filter::Bandpass, 2500, 1800, 1.5, {0.0005, 0.006, 0.02}, 0.5, 12);
    AddTone(s, 0.0, {Wave::Sine, 900, 600, 0.03}, {0.0005, 0.02, 0.08}, 0.5);
    return s;
}

// The same in splash mode: brighter, with a little electric zap on top.
Mono BrickImpactSkill() {
    Mono s;
    AddString(s, 0.0, MidiHz(83), 0.06, 0.8, 1.0, 21);
    AddTone(s, 0.0, {Wave::Square, 2400, 700, 0.06}, {0.001, 0.03, 0.12}, 0.25);
    AddNoise(s, 0.0, Filter::Highpass, 4000, 4000, 0.7, {0.0005, 0.01, 0.04}, 0.3, 22);
    return s;
}

// A brick breaking: crunchy noise over a driven, muted power chord.
Mono BrickExplosion() {
    Mono s;
    AddString(s, 0.0, MidiHz(52), 0.12, 0.6, 0.8, 31);
    AddString(s, 0.004, MidiHz(59), 0.12, 0.6, 0.7, 32);
    AddString(s, 0.008, MidiHz(64), 0.12, 0.6, 0.6, 33);
    ApplyDrive(s, 0.7);
    AddNoise(s, 0.0, Filter::Bandpass, 2200, 900, 0.8, {0.001, 0.045, 0.2}, 0.8, 34);
    AddTone(s, 0.0, {Wave::Sine, 180, 70, 0.08}, {0.001, 0.05, 0.2}, 0.5);
    return s;
}

// A heavier crack for a brick blasted apart.
Mono BrickBlast() {
    Mono s;
    AddNoise(s, 0.0, Filter::Highpass, 1200, 600, 0.7, {0.0005, 0.05, 0.3}, 0.9, 41);
    AddTone(s, 0.0, {Wave::Sine, 160, 55, 0.2}, {0.001, 0.12, 0.45}, 0.9);
    AddString(s, 0.01, MidiHz(45), 0.25, 0.7, 0.6, 42);
    ApplyDrive(s, 0.5);
    AddNoise(s, 0.03, Filter::Lowpass, 3000, 400, 0.7, {0.002, 0.12, 0.4}, 0.4, 43);
    return s;
}

// A bomb brick: a deep boom with a rolling low tail.
Mono Boom() {
    Mono s;
    AddTone(s, 0.0, {Wave::Sine, 120, 34, 0.5}, {0.002, 0.35, 1.0}, 1.0);
    AddNoise(s, 0.0, Filter::Lowpass, 2500, 120, 0.7, {0.002, 0.3, 1.0}, 1.2, 51);
    AddNoise(s, 0.0, Filter::Bandpass, 900, 300, 1.0, {0.0005, 0.04, 0.2}, 0.6, 52);
    ApplyDrive(s, 0.4);
    ApplyRoom(s, 0.5, 0.25, 0.4);
    return s;
}

// A missile or the big bomb: a sharp crack first, then the blast.
Mono Dynamite() {
    Mono s;
    AddNoise(s, 0.0, Filter::Highpass, 3000, 2000, 0.7, {0.0002, 0.018, 0.1}, 1.2, 61);
    AddTone(s, 0.005, {Wave::Sine, 95, 30, 0.35}, {0.002, 0.25, 0.8}, 1.0);
    AddNoise(s, 0.005, Filter::Lowpass, 1800, 200, 0.7, {0.002, 0.25, 0.8}, 1.0, 62);
    ApplyDrive(s, 0.55);
    ApplyRoom(s, 0.45, 0.2, 0.35);
    return s;
}

// Lightning: crackling bursts over a falling buzz.
Mono Lightning() {
    Mono s;
    Rng rng(71);
    for (int i = 0; i < 14; ++i) {
        double at = rng.Range(0.0, 0.32);
        AddNoise(s, at, Filter::Highpass, 2500, 1500, 0.7, {0.0003, rng.Range(0.004, 0.015), 0.05},
                 rng.Range(0.5, 1.0), 72 + static_cast<uint64_t>(i));
    }
    AddTone(s, 0.0, {Wave::Saw, 1400, 160, 0.45, 47, 1.5}, {0.001, 0.15, 0.55}, 0.5);
    AddNoise(s, 0.0, Filter::Lowpass, 900, 200, 0.7, {0.001, 0.12, 0.4}, 0.5, 90);
    ApplyDrive(s, 0.3);
    return s;
}

// A laser tile landing: a fast falling zap with a wobble.
Mono LaserScatter() {
    Mono s;
    AddTone(s, 0.0, {Wave::Square, 2600, 260, 0.2, 55, 0.8}, {0.001, 0.09, 0.3}, 0.55);
    AddTone(s, 0.0, {Wave::Sine, 3900, 520, 0.2}, {0.001, 0.07, 0.25}, 0.3);
    AddNoise(s, 0.0, Filter::Bandpass, 6000, 1500, 2.0, {0.001, 0.05, 0.2}, 0.3, 101);
    ApplyFilter(s, Filter::Lowpass, 9000);
    return s;
}

// The field moving down a row: a low thud with a short scrape.
Mono BrickDown() {
    Mono s;
    AddTone(s, 0.0, {Wave::Sine, 150, 70, 0.1}, {0.002, 0.08, 0.3}, 1.0);
    AddNoise(s, 0.0, Filter::Lowpass, 1500, 300, 0.7, {0.004, 0.05, 0.2}, 0.5, 111);
    AddString(s, 0.0, MidiHz(40), 0.08, 0.3, 0.5, 112);
    return s;
}

// The opening rows dropping into place: a quick rising strum of muted strings.
Mono BrickArray() {
    Mono s;
    const int notes[6] = {40, 47, 52, 55, 59, 64};
    for (int i = 0; i < 6; ++i) {
        AddString(s, 0.045 * i, MidiHz(notes[i]), 0.07, 0.5, 0.8, 121 + static_cast<uint64_t>(i));
        AddTone(s, 0.045 * i, {Wave::Sine, 220.0 + 40 * i, 120.0 + 20 * i, 0.05}, {0.001, 0.03, 0.1}, 0.4);
    }
    return s;
}

// The guard brick appearing: a metallic clang with a low hum under it.
Mono GuardianBrick() {
    Mono s;
    AddBell(s, 0.0, 330, 0.9, 0.8, 2.76, 4.0);
    AddBell(s, 0.0, 495, 0.7, 0.4, 1.41, 2.0);
    AddTone(s, 0.0, {Wave::Triangle, 110, 110}, {0.01, 0.4, 0.9}, 0.5);
    AddNoise(s, 0.0, Filter::Bandpass, 3500, 3500, 1.2, {0.0005, 0.02, 0.1}, 0.5, 131);
    ApplyRoom(s, 0.55, 0.3, 0.3);
    return s;
}

// Fifty extra balls at once: a cascade of rising pops ending on a bright chord.
Mono AddBall50() {
    Mono s;
    const int scale[5] = {0, 3, 5, 7, 10};
    for (int i = 0; i < 14; ++i) {
        double hz = MidiHz(64 + scale[i % 5] + 12 * (i / 5));
        AddTone(s, 0.04 * i, {Wave::Sine, hz * 0.7, hz, 0.03}, {0.001, 0.04, 0.12}, 0.6);
    }
    for (int n : {76, 83, 88}) AddString(s, 0.58, MidiHz(n), 0.3, 0.8, 0.5, 141 + static_cast<uint64_t>(n));
    ApplyRoom(s, 0.5, 0.2, 0.3);
    return s;
}

// A ball touching an extra-ball tile: one bubbly upward blip.
Mono AddBallTouch() {
    Mono s;
    AddTone(s, 0.0, {Wave::Sine, 520, 1250, 0.07}, {0.001, 0.06, 0.16}, 0.8);
    AddBell(s, 0.05, 1250, 0.15, 0.3, 2.0, 1.0);
    return s;
}

// Balls called back (and an item collected): a rising swoosh and a soft tock.
Mono BallCollect() {
    Mono s;
    AddNoise(s, 0.0, Filter::Bandpass, 500, 4500, 1.5, {0.12, 0.0, 0.28}, 0.6, 151);
    AddTone(s, 0.0, {Wave::Triangle, 300, 900, 0.26}, {0.08, 0.0, 0.28}, 0.35);
    AddString(s, 0.26, MidiHz(79), 0.12, 0.6, 0.7, 152);
    return s;
}

// A buff touched or a line removed: a glassy upward sweep into a chime.
Mono BuffTouch() {
    Mono s;
    AddTone(s, 0.0, {Wave::Sine, 800, 1600, 0.12}, {0.002, 0.08, 0.2}, 0.6);
    AddBell(s, 0.08, 1318.5, 0.25, 0.5, 3.0, 1.5);
    return s;
}

// Every brick loses hit points: a falling, stepping zap with sparkles.
Mono RemoveHp() {
    Mono s;
    // Pitch falls in steps, like a counter running down.
    for (int i = 0; i < 8; ++i) {
        double hz = 1600.0 * std::pow(0.76, i);
        AddTone(s, 0.05 * i, {Wave::Square, hz, hz * 0.9, 0.05}, {0.001, 0.03, 0.06}, 0.35);
    }
    AddTone(s, 0.0, {Wave::Saw, 1200, 180, 0.45}, {0.002, 0.2, 0.5}, 0.25);
    AddBell(s, 0.0, 2637, 0.3, 0.2, 1.5, 1.0);
    ApplyFilter(s, Filter::Lowpass, 7000);
    return s;
}

// Splash energy reaching its gauge: a rising shimmer into a soft bell.
Mono EnergyGathering() {
    Mono s;
    for (int k = 1; k <= 3; ++k) {
        AddTone(s, 0.0, {Wave::Sine, 300.0 * k, 1200.0 * k, 0.35, 18, 0.3}, {0.25, 0.0, 0.38}, 0.4 / k);
    }
    AddNoise(s, 0.0, Filter::Bandpass, 800, 6000, 2.0, {0.25, 0.0, 0.36}, 0.3, 161);
    AddBell(s, 0.34, 1760, 0.3, 0.4, 2.0, 1.2);
    return s;
}

// The splash skill switched on: a driven slide up an octave with a rising sweep.
Mono SkillBall() {
    Mono s;
    AddString(s, 0.0, MidiHz(64), 0.6, 0.75, 0.8, 171, -12.0, 0.35);
    AddString(s, 0.0, MidiHz(71), 0.6, 0.75, 0.6, 172, -12.0, 0.35);
    ApplyDrive(s, 0.7);
    AddNoise(s, 0.0, Filter::Bandpass, 400, 5000, 1.2, {0.3, 0.0, 0.4}, 0.3, 173);
    AddBell(s, 0.36, 1318.5, 0.35, 0.35, 2.0, 1.5);
    ApplyRoom(s, 0.5, 0.2, 0.3);
    return s;
}

// An item landing on the field: a soft thump and a chime.
Mono ItemLanding() {
    Mono s;
    AddTone(s, 0.0, {Wave::Sine, 220, 100, 0.08}, {0.001, 0.06, 0.2}, 0.8);
    AddBell(s, 0.02, 1318.5, 0.3, 0.45, 2.0, 1.2);
    return s;
}

// The danger alert (played twice, 0.3 s apart): a two-tone beep that ends before the repeat.
Mono Warning() {
    Mono s;
    AddTone(s, 0.0, {Wave::Square, 880, 880}, {0.002, 0.0, 0.11}, 0.45);
    AddTone(s, 0.12, {Wave::Square, 660, 660}, {0.002, 0.0, 0.13}, 0.45);
    ApplyFilter(s, Filter::Lowpass, 4000);
    return s;
}

}  // namespace

Mono Synthesise(SOUND_EFFECT_TYPE type) {
    switch (type) {
        case T::addBall50:
            return AddBall50();
        case T::addBallTouch:
            return AddBallTouch();
        case T::ballCollect:
            return BallCollect();
        case T::boom:
            return Boom();
        case T::brickArray:
            return BrickArray();
        case T::brickBlast:
            return BrickBlast();
        case T::brickDown:
            return BrickDown();
        case T::brickExplosion:
            return BrickExplosion();
        case T::brickImpact:
            return BrickImpact();
        case T::brickImpact_useSkill:
            return BrickImpactSkill();
        case T::buffTouch:
            return BuffTouch();
        case T::dynamite:
            return Dynamite();
        case T::energyGathering:
            return EnergyGathering();
        case T::guardianBrick:
            return GuardianBrick();
        case T::ItemLanding:
            return ItemLanding();
        case T::laserScatter:
            return LaserScatter();
        case T::lightning:
            return Lightning();
        case T::removeHp:
            return RemoveHp();
        case T::skillBall:
            return SkillBall();
        case T::warning:
            return Warning();
        default:
            return {};
    }
}

}  // namespace soundgen::RoundEffects
