// colourcheck: can the nine brick colours and the three gates be told apart at play size, with
// normal vision and under protanopia, deuteranopia and tritanopia?
//
//   colourcheck --resources DIR --manifest FILE [--crops DIR]
//   colourcheck --simulate SHOT.png OUT-PREFIX
//   colourcheck --self-test
//
// It draws every colour's square brick and every gate with the sprite generator's drawers,
// brings them to a round's cell size (45 pixels at 540 x 960), applies each simulation and
// prints per pair the fill difference (CIEDE2000) and the pattern difference (Measures.h). A pair
// passes when its fills differ by 10 or more, or its patterns by kPatternApart or more with each
// pattern showing at least kPatternVisible of its own; the exit code is 1 when any pair fails.
// It also prints how much pattern shows around the number on the other brick shapes.
//
// --crops writes the pictures at play size, four times enlarged, one strip per vision; --simulate
// writes a screenshot as seen under each simulation.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../spritegen/Image.h"
#include "../spritegen/Png.h"
#include "ColourScience.h"
#include "Measures.h"
#include "PlaySize.h"
#include "PngRead.h"

namespace {

using namespace colourcheck;
namespace fs = std::filesystem;

constexpr double kFillApart = 10.0;
constexpr double kPatternApart = 8.0;    // L*, best-aligned RMS difference
constexpr double kPatternVisible = 4.0;  // L*, RMS of a pattern's own swing

const char* const kColours[9] = {"blue", "green",  "lightgreen", "mint",  "orange",
                                 "pink", "purple", "red",        "yellow"};
const char* const kShapes[5] = {"square", "triangle", "regular triangle", "diamond", "circle"};

struct Options {
    std::string resources, manifest, crops, shot, shotPrefix;
    bool selfTest = false;
};

// The colour arithmetic against published values: CIEDE2000 pairs 1, 17 and 25 of Sharma, Wu and
// Dalal's test data, and greys that every simulation leaves grey.
int SelfTest() {
    struct Pair {
        Lab a, b;
        double expected;
    };
    const Pair pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    };
    int failures = 0;
    for (const Pair& p : pairs) {
        const double d = DeltaE2000(p.a, p.b);
        if (std::abs(d - p.expected) > 1e-4) {
            std::printf("CIEDE2000 gives %.4f, not %.4f\n", d, p.expected);
            ++failures;
        }
    }
    for (Vision v : kVisions)
        for (double grey : {0.2, 0.5, 0.9}) {
            Rgb s = Simulate({grey, grey, grey}, v);
            if (std::abs(s.r - grey) > 2e-3 || std::abs(s.g - grey) > 2e-3 || std::abs(s.b - grey) > 2e-3) {
                std::printf("%s turns grey %.1f into (%.3f, %.3f, %.3f)\n", std::string(Name(v)).c_str(),
                            grey, s.r, s.g, s.b);
                ++failures;
            }
        }
    std::printf("%d self-test failure(s)\n", failures);
    return failures == 0 ? 0 : 1;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&](std::string& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        bool ok = true;
        if (a == "--resources")
            ok = next(o.resources);
        else if (a == "--manifest")
            ok = next(o.manifest);
        else if (a == "--crops")
            ok = next(o.crops);
        else if (a == "--simulate")
            ok = next(o.shot) && next(o.shotPrefix);
        else if (a == "--self-test")
            o.selfTest = true;
        else
            ok = false;
        if (!ok) return false;
    }
    return o.selfTest || !o.shot.empty() || (!o.resources.empty() && !o.manifest.empty());
}

struct Item {
    std::string name;
    PlayPicture picture;
};

// Prints the pairs of one group under one vision; returns how many fail.
int ReportPairs(const std::vector<Item>& items, Vision vision) {
    std::vector<Seen> seen;
    for (const Item& item : items) seen.push_back(Look(item.picture, vision));
    int failures = 0;
    std::printf("  %-24s %7s %8s\n", "pair", "fill", "pattern");
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j) {
            const double fill = FillDifference(seen[i], seen[j]);
            const double pattern = PatternDifference(seen[i], seen[j], items[i].picture);
            const bool visible = seen[i].contrast >= kPatternVisible && seen[j].contrast >= kPatternVisible;
            const bool ok = fill >= kFillApart || (visible && pattern >= kPatternApart);
            if (!ok) ++failures;
            std::printf("  %-24s %7.1f %8.1f  %s\n", (items[i].name + "-" + items[j].name).c_str(), fill,
                        pattern, ok ? (fill >= kFillApart ? "fill" : "pattern") : "FAIL");
        }
    return failures;
}

void ReportLooks(const std::vector<Item>& items, Vision vision) {
    std::printf("  %-24s %7s %8s\n", "picture", "fill L*", "pattern");
    for (const Item& item : items) {
        Seen s = Look(item.picture, vision);
        std::printf("  %-24s %7.1f %8.1f\n", item.name.c_str(), s.fill.L, s.contrast);
    }
}

spritegen::Image Strip(const std::vector<Item>& items, Vision vision) {
    constexpr int kZoom = 4, kGap = 4;
    const int cell = kPlaySize * kZoom;
    spritegen::Image img(static_cast<int>(items.size()) * (cell + kGap), cell);
    for (size_t i = 0; i < items.size(); ++i)
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x) {
                Rgb c = Simulate(items[i].picture.At(x / kZoom, y / kZoom), vision);
                spritegen::Pixel& p = img.At(static_cast<int>(i) * (cell + kGap) + x, y);
                p = {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b), 1.f};
            }
    return img;
}

int SimulateShot(const Options& o) {
    RgbaImage shot;
    std::string error;
    if (!ReadPng(o.shot, shot, error)) {
        std::fprintf(stderr, "colourcheck: %s: %s\n", o.shot.c_str(), error.c_str());
        return 2;
    }
    for (Vision v : kVisions) {
        if (v == Vision::Normal) continue;
        spritegen::Image img(shot.width, shot.height);
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) {
                const uint8_t* px = &shot.rgba[static_cast<size_t>(y * shot.width + x) * 4];
                Rgb c = Simulate({px[0] / 255.0, px[1] / 255.0, px[2] / 255.0}, v);
                img.At(x, y) = {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b),
                                1.f};
            }
        const fs::path out = o.shotPrefix + "-" + std::string(Name(v)) + ".png";
        if (!spritegen::WritePng(out, img, error)) {
            std::fprintf(stderr, "colourcheck: %s\n", error.c_str());
            return 2;
        }
        std::printf("wrote %s\n", out.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: colourcheck --resources DIR --manifest FILE [--crops DIR] | --simulate SHOT.png "
                     "OUT-PREFIX | --self-test\n");
        return 2;
    }
    if (o.selfTest) return SelfTest();
    if (!o.shot.empty()) return SimulateShot(o);
    LoadArt(o.resources.c_str(), o.manifest.c_str());

    std::vector<Item> bricks, gates;
    for (int c = 0; c < 9; ++c) bricks.push_back({kColours[c], Brick(0, c)});
    for (int g = 0; g < 3; ++g) {
        gates.push_back({"gate " + std::to_string(g + 1) + " in", Gate(g, true)});
    }
    std::vector<Item> exits;
    for (int g = 0; g < 3; ++g) exits.push_back({"gate " + std::to_string(g + 1) + " out", Gate(g, false)});

    std::printf(
        "At play size (%d px): fill = CIEDE2000 of the mean colours; pattern = best-aligned RMS L*\n"
        "difference of the lightness textures outside the number. A pair passes with fill >= %.0f,\n"
        "or pattern >= %.0f when both patterns swing >= %.0f L*.\n",
        kPlaySize, kFillApart, kPatternApart, kPatternVisible);
    int failures = 0;
    for (Vision v : kVisions) {
        std::printf("\n== %s ==\n", std::string(Name(v)).c_str());
        std::printf(" bricks (square)\n");
        ReportLooks(bricks, v);
        failures += ReportPairs(bricks, v);
        std::printf(" gates\n");
        failures += ReportPairs(gates, v);
        failures += ReportPairs(exits, v);
    }
    std::printf("\n== pattern around the number (normal vision, L* swing outside the number box) ==\n");
    std::printf("  %-12s", "colour");
    for (int s = 1; s < 5; ++s) std::printf(" %17s", kShapes[s]);
    std::printf("\n");
    for (int c = 0; c < 9; ++c) {
        std::printf("  %-12s", kColours[c]);
        for (int s = 1; s < 5; ++s) std::printf(" %17.1f", Look(Brick(s, c), Vision::Normal).contrast);
        std::printf("\n");
    }
    if (!o.crops.empty()) {
        fs::create_directories(o.crops);
        std::vector<Item> all = bricks;
        all.insert(all.end(), gates.begin(), gates.end());
        all.insert(all.end(), exits.begin(), exits.end());
        for (Vision v : kVisions) {
            std::string error;
            const fs::path out = fs::path(o.crops) / ("play-size-" + std::string(Name(v)) + ".png");
            if (!spritegen::WritePng(out, Strip(all, v), error))
                std::fprintf(stderr, "colourcheck: %s\n", error.c_str());
        }
    }
    std::printf("\n%d pair(s) fail\n", failures);
    return failures == 0 ? 0 : 1;
}
