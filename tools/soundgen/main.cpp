// soundgen: synthesises the game's music tracks and sound effects as WAV files.
//
//   soundgen --out <folder> [--report] <what>...
//
// <what> is a clip name ("guitar_bgm1", "brickImpact"), "tracks", "effects" or "all". Every clip
// is checked before it is written (finite, audible, under the ceiling, no DC, a seamless loop for
// tracks); a clip that fails is not written and the program exits with status 1.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Effects.h"
#include "Signal.h"
#include "SongRenderer.h"
#include "Tracks.h"
#include "Wav.h"
#include "tables/SoundTypes.h"

namespace {

using namespace soundgen;
namespace fs = std::filesystem;

// One clip to make. isTrack decides which of the two type fields counts; the other keeps a
// placeholder value.
struct Job {
    std::string name;
    bool isTrack;
    SOUND_BGM_TYPE track = SOUND_BGM_TYPE::NONE;
    SOUND_EFFECT_TYPE effect = SOUND_EFFECT_TYPE::addBall50;
};

// Queues every clip the argument selects and returns false if it selects none. Repeated or
// overlapping arguments are not merged: "tracks guitar_bgm1" renders that track twice.
bool AddJobs(const std::string& what, std::vector<Job>& jobs) {
    bool all = what == "all";
    bool matched = false;
    for (const auto& [type, name] : kSoundBgmTracks) {
        if (all || what == "tracks" || what == name)
            jobs.push_back({std::string(name), true, type}), matched = true;
    }
    for (const auto& [type, name] : kSoundEffects) {
        if (all || what == "effects" || what == name) {
            jobs.push_back({std::string(name), false, SOUND_BGM_TYPE::NONE, type});
            matched = true;
        }
    }
    return matched;
}

// The seam column shows the jump across the loop point next to the typical step between samples,
// so the two can be compared directly.
void Report(const std::string& name, const SignalStats& s, double seconds, double elapsed) {
    std::printf(
        "%-22s %6.2f s  peak %.3f  rms %.3f  loud %.3f  dc %+.5f  hi %.3f  lo %.3f  seam %.4f/%.4f  (%.2f "
        "s)\n",
        name.c_str(), seconds, s.peak, s.rms, s.loudness, s.dcOffset, s.highBandShare, s.lowBandShare,
        s.seamJump, s.typicalStep, elapsed);
}

// Makes, checks and writes one clip; returns false (after saying why) when it fails.
bool Run(const Job& job, const fs::path& folder, bool report) {
    auto begin = std::chrono::steady_clock::now();
    // Stays empty as long as all is well; a failed check, an exception or a write error puts its
    // text here, and the shared exit below reports it.
    std::string problem;
    Mono left, right;
    SignalStats stats;
    try {
        if (job.isTrack) {
            Stereo loop = RenderSong(ComposeTrack(job.track));
            left = std::move(loop.left);
            right = std::move(loop.right);
            SignalStats l = Analyse(left), r = Analyse(right);
            problem = CheckTrackSide(l);
            if (problem.empty()) problem = CheckTrackSide(r);
            // Both sides are checked, but the report shows only the one with the higher peak.
            stats = l.peak >= r.peak ? l : r;
        } else {
            left = SynthesiseEffect(job.effect);
            // Mastering comes before the analysis, so the check sees the samples that will be
            // written.
            MasterEffect(left);
            stats = Analyse(left);
            problem = CheckEffect(stats);
        }
    } catch (const std::exception& e) {
        problem = e.what();
    }
    if (problem.empty())
        problem = WriteWav(folder / (job.name + ".wav"), left, job.isTrack ? &right : nullptr);
    if (!problem.empty()) {
        std::fprintf(stderr, "soundgen: %s: %s\n", job.name.c_str(), problem.c_str());
        return false;
    }
    if (report) {
        // The elapsed time covers synthesis, checks and writing the file.
        double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        Report(job.name, stats, static_cast<double>(left.size()) / kSampleRate, elapsed);
    }
    return true;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: soundgen --out <folder> [--report] <clip name | tracks | effects | all>...\n");
    // Status 2 marks a bad command line, as opposed to 1 for a folder or clip that failed.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path folder;
    bool report = false;
    std::vector<Job> jobs;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // A trailing --out without a value falls through to AddJobs and is reported as an unknown
        // clip. If --out is given twice, the last folder wins.
        if (arg == "--out" && i + 1 < argc) {
            folder = argv[++i];
        } else if (arg == "--report") {
            report = true;
        } else if (!AddJobs(arg, jobs)) {
            // Rendering starts only after all arguments are parsed, so a misspelt name stops the
            // program before any file is written.
            std::fprintf(stderr, "soundgen: no clip named '%s'\n", arg.c_str());
            return Usage();
        }
    }
    if (folder.empty() || jobs.empty()) return Usage();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", folder.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    bool ok = true;
    // Run stands on the left of && so that it is called even after a failure; with the operands
    // swapped, the first bad clip would skip all the later ones.
    for (const Job& job : jobs) ok = Run(job, folder, report) && ok;
    return ok ? 0 : 1;
}
