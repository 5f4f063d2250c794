/*
 * Renders a score into a stereo loop. Each take of a part is plucked into a mono buffer, folded to
 * loop length, toned and levelled, then panned into the dry mix and, scaled by its send amounts,
 * into the reverb and echo buses. Drum hits fill two buses of their own, which join the dry and
 * reverb mixes. The sends are then processed and added to the dry mix, and the sum is DC-blocked
 * and mastered. Folding has to come before the filters and the overdrive, because they must hear
 * the ringing tail and the head of the loop as one signal.
 */
#include "SongRenderer.h"

#include <algorithm>
#include <stdexcept>

#include "Signal.h"

namespace soundgen {
namespace {

constexpr double kTailSeconds = 6.0;  // longest ring of any note or hit after the loop end
constexpr double kSendPreroll = 6.0;  // the reverb and echo fall far below hearing within it
constexpr double kTonePreroll = 1.0;  // the tone filters forget their past within milliseconds
constexpr double kPartRms = 0.1;      // every part is brought to this level before its fader

// Runs a stage with memory over the loop as if the loop had already played once (see header).
template <class Stage>
void RunLooped(Mono& buffer, double prerollSeconds, Stage&& stage) {
    // The first pass only reads, so the stage hears the unprocessed end of the loop and its output
    // is dropped; the second pass overwrites in place with the state carried over. A loop shorter
    // than the preroll is run through once in full.
    size_t length = buffer.size();
    size_t preroll = std::min(length, Samples(prerollSeconds));
    for (size_t i = length - preroll; i < length; ++i) stage(buffer[i]);
    for (size_t i = 0; i < length; ++i) buffer[i] = static_cast<float>(stage(buffer[i]));
}

// The same for a stereo stage; returns the stage's output (the wet signal of a send effect).
template <class Stage>
Stereo RunLoopedStereo(const Stereo& in, Stage&& stage) {
    // Unlike RunLooped, this leaves its input alone. The left side's length sets the range, so the
    // right side must be at least as long.
    size_t length = in.left.size();
    size_t preroll = std::min(length, Samples(kSendPreroll));
    Stereo out{Mono(length, 0.0f), Mono(length, 0.0f)};
    double l = 0.0, r = 0.0;
    for (size_t i = length - preroll; i < length; ++i) stage(in.left[i], in.right[i], l, r);
    for (size_t i = 0; i < length; ++i) {
        stage(in.left[i], in.right[i], l, r);
        out.left[i] = static_cast<float>(l);
        out.right[i] = static_cast<float>(r);
    }
    return out;
}

void ApplyTone(Mono& buffer, const GuitarTone& tone) {
    Biquad body1 = Biquad::Bandpass(98, 3.0), body2 = Biquad::Bandpass(204, 4.0),
           body3 = Biquad::Bandpass(395, 5.0);
    Biquad tighten = Biquad::Highpass(90, 0.7), smooth = Biquad::Lowpass(5200, 0.7);
    DcBlocker dc;
    Overdrive drive(tone.drive);
    Biquad lowCut = Biquad::Highpass(tone.lowCut, 0.7);
    // The second low-pass sits 30 percent higher and steepens the roll-off: a highCut of 5200 Hz
    // gives corners at 5200 and 6760 Hz.
    Biquad highCut1 = Biquad::Lowpass(tone.highCut, 0.7), highCut2 = Biquad::Lowpass(tone.highCut * 1.3, 0.6);
    Biquad presence = Biquad::Peak(2500, 1.0, tone.presenceDb);
    RunLooped(buffer, kTonePreroll, [&](double x) {
        // The three resonances run in parallel on the same dry sample, and their sum is added on
        // top of it.
        if (tone.body > 0.0) x += tone.body * 1.5 * (body1.Process(x) + body2.Process(x) + body3.Process(x));
        // Lows and highs are trimmed before the gain of 4, so the overdrive works mainly on the
        // middle range; the DC blocker takes out any offset the distortion leaves.
        if (tone.drive > 0.0) x = dc.Process(drive.Process(smooth.Process(tighten.Process(x)) * 4.0));
        x = lowCut.Process(x);
        x = highCut2.Process(highCut1.Process(x));
        return tone.presenceDb != 0.0 ? presence.Process(x) : x;
    });
}

void Scale(Mono& buffer, double gain) {
    for (auto& s : buffer) s = static_cast<float>(s * gain);
}

// Equal-power pan, unity in the middle.
void AddPanned(Stereo& mix, const Mono& source, double gain, double pan) {
    // Maps pan -1..1 to 0..90 degrees. Pan 0 gives 45 degrees and a gain of 0.707 * 1.414 = 1 on
    // both sides; pan 0.5 gives 67.5 degrees, about 0.54 left and 1.31 right.
    double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
    double gl = std::cos(angle) * std::sqrt(2.0) * gain, gr = std::sin(angle) * std::sqrt(2.0) * gain;
    for (size_t i = 0; i < source.size(); ++i) {
        mix.left[i] += static_cast<float>(source[i] * gl);
        mix.right[i] += static_cast<float>(source[i] * gr);
    }
}

Mono RenderTake(const Part& part, size_t loop, uint64_t seed, int take) {
    Mono buffer(loop + Samples(kTailSeconds), 0.0f);
    // Only later takes draw from this stream, so the first take plays the notes exactly as
    // written.
    Rng jitter(SeedOf(seed, 7000 + static_cast<uint64_t>(take)));
    for (size_t i = 0; i < part.notes.size(); ++i) {
        Pluck p = part.notes[i];
        if (take > 0) {
            // A second take: a little late, a few cents sharp, played a little differently.
            p.start += 0.006 + jitter.Range(0.0, 0.006);
            p.hz *= std::pow(2.0, jitter.Range(2.0, 6.0) / 1200.0);
            p.brightness = std::clamp(p.brightness + jitter.Range(-0.08, 0.08), 0.0, 1.0);
        }
        // A note must end within the loop plus its tail, since there is no room in the buffer for
        // the rest of its ring.
        if (Samples(p.start + PluckLength(p)) > buffer.size()) {
            throw std::logic_error("a note of part '" + part.name + "' rings past the loop's tail");
        }
        // With at most two takes, i * 4 + take never repeats within a part: note 3 uses 12 and 13.
        AddPluck(buffer, p, SeedOf(seed, i * 4 + static_cast<uint64_t>(take)));
    }
    FoldTail(buffer, loop);
    ApplyTone(buffer, part.tone);
    // Measured after the tone stage, because drive and filters change the level. A silent part has
    // an RMS of zero and is left unscaled.
    double rms = ActiveRms(buffer);
    if (rms > 0.0) Scale(buffer, kPartRms / rms);
    return buffer;
}

}  // namespace

void FoldTail(Mono& buffer, size_t loopSamples) {
    if (buffer.size() <= loopSamples) return;
    // The tail is folded only once, so it may be at most one loop long. With a loop of 100 samples
    // and a buffer of 130, samples 100..129 land on 0..29.
    if (buffer.size() - loopSamples > loopSamples) throw std::logic_error("tail longer than the loop");
    for (size_t i = loopSamples; i < buffer.size(); ++i) buffer[i - loopSamples] += buffer[i];
    buffer.resize(loopSamples);
}

Stereo RenderSong(const Song& song) {
    const SongMix& mix = song.Mix();
    size_t loop = Samples(song.Length());
    Stereo dry{Mono(loop, 0.0f), Mono(loop, 0.0f)};
    Stereo reverbSend{Mono(loop, 0.0f), Mono(loop, 0.0f)};
    Stereo delaySend{Mono(loop, 0.0f), Mono(loop, 0.0f)};

    // Counts from 1 and feeds the part's seed, so reordering parts changes how they sound, while
    // appending one leaves the earlier parts as they were.
    uint64_t partIndex = 0;
    for (const Part& part : song.Parts()) {
        ++partIndex;
        int takes = part.doubled ? 2 : 1;
        // Two differing takes add up in power, so each is lowered by the square root of 2 to keep
        // a doubled part about as loud as a single one.
        double gain = DbToGain(part.levelDb) / std::sqrt(static_cast<double>(takes));
        for (int take = 0; take < takes; ++take) {
            Mono signal = RenderTake(part, loop, SeedOf(song.Seed(), partIndex), take);
            double pan = take == 0 ? part.pan : -part.pan;
            AddPanned(dry, signal, gain, pan);
            if (part.reverbSend > 0.0) AddPanned(reverbSend, signal, gain * part.reverbSend, pan);
            if (part.delaySend > 0.0) AddPanned(delaySend, signal, gain * part.delaySend, pan);
        }
    }

    // Drums: the kit in the middle, the cymbals a little to the right.
    Mono kit(loop + Samples(kTailSeconds), 0.0f), cymbals(kit.size(), 0.0f);
    for (size_t i = 0; i < song.Drums().size(); ++i) {
        const DrumHit& hit = song.Drums()[i];
        AddDrum(IsCymbal(hit.drum) ? cymbals : kit, hit.drum, hit.start, hit.velocity,
                SeedOf(song.Seed() + 99, i));
    }
    FoldTail(kit, loop);
    FoldTail(cymbals, loop);
    // Levelled to the same reference as the parts, so the drum and part faders share one scale.
    for (auto* bus : {&kit, &cymbals}) {
        double rms = ActiveRms(*bus);
        if (rms > 0.0) Scale(*bus, kPartRms / rms);
    }
    // cymbalsDb is relative to the drums: drumsDb -1 and cymbalsDb -3 put the cymbals at -4 dB.
    double kitGain = DbToGain(mix.drumsDb), cymbalGain = DbToGain(mix.drumsDb + mix.cymbalsDb);
    AddPanned(dry, kit, kitGain, 0.0);
    AddPanned(dry, cymbals, cymbalGain, 0.25);
    AddPanned(reverbSend, kit, kitGain * mix.drumReverb, 0.0);
    AddPanned(reverbSend, cymbals, cymbalGain * mix.drumReverb, 0.25);

    Reverb reverb(mix.reverbRoom, mix.reverbDamp);
    PingPongDelay delay(song.Seconds(mix.delayBeats), mix.delayFeedback, 3500);
    // A send whose tail outlasts the preroll would start the loop in another state than a repeat.
    if (reverb.DecaySeconds() > kSendPreroll || delay.DecaySeconds() > kSendPreroll) {
        throw std::logic_error("the reverb or echo of '" + song.Title() +
                               "' rings longer than the loop preroll");
    }
    Stereo wet = RunLoopedStereo(
        reverbSend, [&](double l, double r, double& ol, double& orr) { reverb.Process(l, r, ol, orr); });
    Stereo echo = RunLoopedStereo(
        delaySend, [&](double l, double r, double& ol, double& orr) { delay.Process(l, r, ol, orr); });
    // Only the reverb has a return gain; the echo's level comes from each part's delaySend.
    double reverbGain = DbToGain(mix.reverbDb);
    for (size_t i = 0; i < loop; ++i) {
        dry.left[i] += static_cast<float>(wet.left[i] * reverbGain + echo.left[i]);
        dry.right[i] += static_cast<float>(wet.right[i] * reverbGain + echo.right[i]);
    }

    // One blocker per side, since each keeps the state of its own channel.
    DcBlocker dcLeft, dcRight;
    RunLooped(dry.left, kTonePreroll, [&](double x) { return dcLeft.Process(x); });
    RunLooped(dry.right, kTonePreroll, [&](double x) { return dcRight.Process(x); });
    MasterTrack(dry.left, dry.right);
    return dry;
}

}  // namespace soundgen
