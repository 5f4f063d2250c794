// Effects of the screens: buttons and popups, rewards, gems and stars, the result, the logo and
// the lobby's neon sign.
#include "EffectKit.h"
#include "Effects.h"

namespace soundgen::InterfaceEffects {
namespace {

using T = SOUND_EFFECT_TYPE;

// A soft, short click: a tiny filtered tick with a round body.
Mono Button() {
    Mono s;
    AddNoise(s, 0.0, Filter::Bandpass, 3000, 2000, 1.0, {0.0003, 0.003, 0.015}, 0.5, 201);
    AddTone(s, 0.0, {Wave::Sine, 1300, 900, 0.03}, {0.0005, 0.018, 0.06}, 0.6);
    ApplyFilter(s, Filter::Lowpass, 6000);
    return s;
}

// A popup opening: a short upward whoosh with a blip.
Mono PopupOpen() {
    Mono s;
    AddNoise(s, 0.0, Filter::Bandpass, 700, 3500, 1.2, {0.06, 0.0, 0.14}, 0.35, 211);
    AddTone(s, 0.02, {Wave::Sine, 420, 840, 0.1}, {0.01, 0.08, 0.2}, 0.6);
    return s;
}

// The round's start box popping in: a pop and a springy boing.
Mono BoxPopup() {
    Mono s;
    AddTone(s, 0.0, {Wave::Sine, 280, 720, 0.04}, {0.001, 0.04, 0.12}, 0.8);
    AddTone(s, 0.06, {Wave::Triangle, 330, 495, 0.12, 9, 0.7}, {0.005, 0.15, 0.45}, 0.55);
    AddNoise(s, 0.0, Filter::Bandpass, 1500, 1500, 1.0, {0.0005, 0.01, 0.04}, 0.3, 221);
    return s;
}

// The ready popup: an upbeat two-note pluck, a fourth up, over a soft strum.
Mono StartPopup() {
    Mono s;
    AddString(s, 0.0, MidiHz(67), 0.2, 0.75, 0.9, 231);
    AddString(s, 0.16, MidiHz(74), 0.45, 0.8, 1.0, 232);
    const int chord[4] = {55, 62, 67, 71};
    for (int i = 0; i < 4; ++i)
        AddString(s, 0.16 + 0.012 * i, MidiHz(chord[i]), 0.4, 0.5, 0.35, 233 + static_cast<uint64_t>(i));
    ApplyRoom(s, 0.5, 0.2, 0.3);
    return s;
}

// A reward or an unlock announced: a rising major chime arpeggio over a ringing chord.
Mono RewardPopup() {
    Mono s;
    const int notes[5] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) AddBell(s, 0.07 * i, MidiHz(notes[i]), 0.6, 0.45, 2.0, 1.8);
    for (int i = 0; i < 4; ++i)
        AddString(s, 0.3 + 0.015 * i, MidiHz(notes[i] - 12), 0.7, 0.7, 0.35, 241 + static_cast<uint64_t>(i));
    ApplyRoom(s, 0.6, 0.3, 0.4);
    return s;
}

// A chest opening: a wooden creak, then a sparkle of bells.
Mono ChestOpen() {
    Mono s;
    AddTone(s, 0.0, {Wave::Saw, 95, 130, 0.3, 13, 1.0}, {0.03, 0.0, 0.3}, 0.35);
    ApplyFilter(s, Filter::Bandpass, 900, 1.2);
    const int notes[6] = {84, 88, 91, 96, 91, 100};
    for (int i = 0; i < 6; ++i) AddBell(s, 0.3 + 0.06 * i, MidiHz(notes[i]), 0.55, 0.4, 2.0, 1.5);
    AddNoise(s, 0.3, Filter::Highpass, 6000, 6000, 0.7, {0.05, 0.25, 0.6}, 0.12, 251);
    ApplyRoom(s, 0.65, 0.3, 0.5);
    return s;
}

// The level cleared: a power-chord hit, a rising arpeggio, and a big major chord.
Mono Complete() {
    Mono s;
    const int hit[4] = {48, 55, 60, 67};
    for (int i = 0; i < 4; ++i)
        AddString(s, 0.01 * i, MidiHz(hit[i]), 0.35, 0.7, 0.8, 261 + static_cast<uint64_t>(i));
    const int run[4] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i)
        AddString(s, 0.35 + 0.12 * i, MidiHz(run[i]), 0.3, 0.8, 0.7, 265 + static_cast<uint64_t>(i));
    const int chord[6] = {48, 55, 60, 64, 67, 72};
    for (int i = 0; i < 6; ++i)
        AddString(s, 0.85 + 0.014 * i, MidiHz(chord[i]), 1.4, 0.7, 0.7, 271 + static_cast<uint64_t>(i));
    ApplyDrive(s, 0.45);
    AddTone(s, 0.85, {Wave::Sine, 110, 50, 0.1}, {0.001, 0.12, 0.4}, 0.6);
    AddNoise(s, 0.85, Filter::Highpass, 4000, 4000, 0.7, {0.001, 0.6, 1.4}, 0.2, 281);
    for (int i = 0; i < 3; ++i) AddBell(s, 0.9 + 0.1 * i, MidiHz(84 + 4 * i), 0.8, 0.2, 2.0, 1.2);
    ApplyRoom(s, 0.65, 0.3, 0.6);
    return s;
}

// The level failed: a sad descending line, the last note long and wavering.
Mono Failed() {
    Mono s;
    const int notes[4] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        double length = i == 3 ? 0.8 : 0.26;
        Tone tone{Wave::Saw, MidiHz(notes[i]),  MidiHz(notes[i]) * (i == 3 ? 0.97 : 1.0), 0.0,
                  5.0,       i == 3 ? 0.3 : 0.0};
        AddTone(s, 0.28 * i, tone, {0.02, i == 3 ? 0.5 : 0.2, length}, 0.45);
    }
    ApplyFilter(s, Filter::Lowpass, 1800, 1.5);
    ApplyRoom(s, 0.5, 0.2, 0.4);
    return s;
}

// The continue popup after a loss: a low falling tone, a dissonant wobble, a thud.
Mono Death() {
    Mono s;
    AddTone(s, 0.0, {Wave::Saw, 220, 98, 0.9}, {0.02, 0.5, 1.0}, 0.4);
    AddTone(s, 0.0, {Wave::Saw, 233, 104, 0.9}, {0.02, 0.5, 1.0}, 0.35);
    ApplyFilter(s, Filter::Lowpass, 1400, 1.2);
    AddTone(s, 0.0, {Wave::Sine, 120, 45, 0.2}, {0.002, 0.15, 0.4}, 0.7);
    ApplyRoom(s, 0.55, 0.2, 0.4);
    return s;
}

// A big combo: a punchy driven stab with a quick upward call.
Mono Exclamation() {
    Mono s;
    const int stab[4] = {45, 52, 57, 64};
    for (int i = 0; i < 4; ++i)
        AddString(s, 0.006 * i, MidiHz(stab[i]), 0.2, 0.8, 0.8, 291 + static_cast<uint64_t>(i));
    ApplyDrive(s, 0.75);
    AddTone(s, 0.05, {Wave::Triangle, 600, 1500, 0.12}, {0.005, 0.15, 0.4}, 0.45);
    AddBell(s, 0.17, 1760, 0.35, 0.3, 2.0, 1.5);
    return s;
}

// A gem arriving at the counter: a crystalline ting.
Mono GemstoneLanding() {
    Mono s;
    AddBell(s, 0.0, 2093, 0.4, 0.7, 1.4, 2.0);
    AddBell(s, 0.0, 4186, 0.25, 0.2, 2.0, 1.0);
    AddTone(s, 0.0, {Wave::Sine, 1046.5, 1046.5}, {0.001, 0.08, 0.25}, 0.25);
    return s;
}

// The piggy bank filled up: a shower of chimes settling on a chord.
Mono GemFull() {
    Mono s;
    Rng rng(301);
    const int pentatonic[5] = {0, 2, 4, 7, 9};
    for (int i = 0; i < 10; ++i) {
        int note = 84 + pentatonic[rng.Next() % 5] + (rng.Next() % 2 == 0 ? 0 : 12);
        AddBell(s, 0.05 * i + rng.Range(0.0, 0.02), MidiHz(note), 0.45, 0.35, 1.4, 1.8);
    }
    for (int n : {72, 76, 79, 84}) AddBell(s, 0.55, MidiHz(n), 0.7, 0.3, 2.0, 1.2);
    AddNoise(s, 0.0, Filter::Highpass, 7000, 7000, 0.7, {0.2, 0.3, 0.9}, 0.1, 302);
    ApplyRoom(s, 0.6, 0.3, 0.5);
    return s;
}

// A step of the level-bonus gauge: a short rising blip and a chime.
Mono LevelClearRewardGage() {
    Mono s;
    AddTone(s, 0.0, {Wave::Triangle, 600, 950, 0.08}, {0.002, 0.08, 0.2}, 0.6);
    AddBell(s, 0.06, 1396.9, 0.25, 0.4, 2.0, 1.2);
    return s;
}

// A star earned during play: a quick two-note twinkle.
Mono StarPoint() {
    Mono s;
    AddBell(s, 0.0, 1318.5, 0.25, 0.5, 3.0, 1.5);
    AddBell(s, 0.08, 1975.5, 0.3, 0.5, 3.0, 1.5);
    return s;
}

// A star landing on the result: an impact with a bright chord chime.
Mono StarLanding() {
    Mono s;
    AddTone(s, 0.0, {Wave::Sine, 200, 80, 0.08}, {0.001, 0.07, 0.2}, 0.7);
    AddNoise(s, 0.0, Filter::Bandpass, 2500, 1200, 1.0, {0.0005, 0.02, 0.08}, 0.4, 311);
    for (int n : {79, 83, 86}) AddBell(s, 0.02, MidiHz(n), 0.55, 0.35, 2.0, 1.8);
    AddNoise(s, 0.05, Filter::Highpass, 8000, 8000, 0.7, {0.01, 0.15, 0.4}, 0.08, 312);
    ApplyRoom(s, 0.5, 0.2, 0.3);
    return s;
}

// The maker's logo: a swelling pad under ringing guitar harmonics.
Mono VelmorLogo() {
    Mono s;
    for (double detune : {0.0, 0.07, -0.07}) {
        AddTone(s, 0.0, {Wave::Saw, MidiHz(52 + detune), MidiHz(52 + detune)}, {0.7, 0.0, 2.0}, 0.12);
        AddTone(s, 0.0, {Wave::Saw, MidiHz(59 + detune), MidiHz(59 + detune)}, {0.7, 0.0, 2.0}, 0.1);
    }
    ApplyFilter(s, Filter::Lowpass, 1500, 0.8);
    const int harmonics[4] = {76, 83, 88, 92};
    for (int i = 0; i < 4; ++i)
        AddString(s, 0.25 + 0.18 * i, MidiHz(harmonics[i]), 1.4, 0.85, 0.5, 321 + static_cast<uint64_t>(i));
    AddBell(s, 1.0, MidiHz(100), 0.9, 0.15, 2.0, 1.0);
    ApplyRoom(s, 0.75, 0.35, 0.7);
    return s;
}

// The lobby's neon sign turning on: buzzing flickers that settle into a hum and a ting.
Mono TitleNeonLight() {
    Mono s;
    // Flicker: the tube catches three times before it stays lit.
    const double flickers[4][2] = {{0.0, 0.05}, {0.11, 0.05}, {0.22, 0.08}, {0.36, 0.75}};
    for (const auto& f : flickers) {
        AddTone(s, f[0], {Wave::Saw, 100, 100}, {0.002, 0.0, f[1]}, 0.35);
        AddTone(s, f[0], {Wave::Square, 200, 200}, {0.002, 0.0, f[1]}, 0.12);
        AddNoise(s, f[0], Filter::Bandpass, 4000, 4000, 1.0, {0.0005, 0.01, 0.03}, 0.35,
                 331 + static_cast<uint64_t>(f[0] * 100));
    }
    ApplyFilter(s, Filter::Bandpass, 1200, 0.5);
    AddBell(s, 0.36, 2637, 0.6, 0.25, 1.4, 1.5);
    ApplyRoom(s, 0.5, 0.2, 0.3);
    return s;
}

}  // namespace

Mono Synthesise(SOUND_EFFECT_TYPE type) {
    switch (type) {
        case T::boxPopup:
            return BoxPopup();
        case T::button:
            return Button();
        case T::chestOpen:
            return ChestOpen();
        case T::complete:
            return Complete();
        case T::death:
            return Death();
        case T::exclamation:
            return Exclamation();
        case T::failed:
            return Failed();
        case T::gemFull:
            return GemFull();
        case T::gemstoneLanding:
            return GemstoneLanding();
        case T::levelClearRewardGage:
            return LevelClearRewardGage();
        case T::velmorLogo:
            return VelmorLogo();
        case T::popup_open:
            return PopupOpen();
        case T::rewardPopup:
            return RewardPopup();
        case T::starLanding:
            return StarLanding();
        case T::starPoint:
            return StarPoint();
        case T::startPopup:
            return StartPopup();
        case T::titleNeonLight:
            return TitleNeonLight();
        default:
            return {};
    }
}

}  // namespace soundgen::InterfaceEffects
