/*
 * Groups the built levels into bands of kBandLevels and turns them into a Markdown report and a
 * list of places where the curve drops. Bands adds up totals per band and leaves the averaging to
 * its callers: CurveSummary divides by the number of maps, CheckCurve compares neighbouring bands
 * without dividing. The lowest level must come first in the input, as the band labels depend on
 * it.
 */
#include "Summary.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "SplashEnergy.h"

namespace levelgen {
namespace {

// Sums over the band's maps, not averages; X100 marks hundredths. The per-cell and per-brick sums
// add one ratio per map, so a small map weighs as much as a large one.
struct Band {
    int first = 0, last = 0;
    int maps = 0, hard = 0, dynamite = 0, steel = 0, locks = 0, gates = 0, splash = 0;
    long long rows = 0, bricks = 0, totalHp = 0, hpPerCellX100 = 0, hpPerBrickX100 = 0;
    std::set<Feature> features;
};

std::vector<Band> Bands(const std::vector<BuiltLevel>& levels) {
    std::map<int, Band> bands;
    for (const auto& l : levels) {
        // Levels count from 1: level 50 gives 49 / 50 = 0, and level 51 opens band 1.
        const int index = (l.plan.level - 1) / kBandLevels;
        Band& b = bands[index];
        b.first = index * kBandLevels + 1;
        // A pack that starts at level 11 labels its first band from 11, not 1.
        b.first = std::max(b.first, levels.front().plan.level);
        b.last = std::max(b.last, l.plan.level);
        ++b.maps;
        b.hard += l.plan.hard ? 1 : 0;
        b.dynamite += l.metrics.dynamite ? 1 : 0;
        b.steel += l.metrics.features.count(Feature::Unbreakable) ? 1 : 0;
        b.locks += l.metrics.features.count(Feature::LockKey) ? 1 : 0;
        b.gates += l.metrics.features.count(Feature::Gate) ? 1 : 0;
        b.splash += l.metrics.splashTiles >= kSplashGauge ? 1 : 0;
        b.rows += l.metrics.rows;
        b.bricks += l.metrics.bricks;
        b.totalHp += l.metrics.totalHp;
        b.hpPerCellX100 += l.metrics.HpPerCellX100();
        b.hpPerBrickX100 += l.metrics.bricks ? l.metrics.totalHp * 100 / l.metrics.bricks : 0;
        b.features.insert(l.metrics.features.begin(), l.metrics.features.end());
    }
    std::vector<Band> out;
    // Bands come out by ascending index, and an index exists only once a level fell into it, so
    // maps is at least 1 and can be divided by.
    for (auto& [index, band] : bands) out.push_back(band);
    return out;
}

std::string Fixed(long long x100) {
    // Cuts to one decimal instead of rounding: 1279 gives 12.7.
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%lld", x100 / 100, (x100 % 100) / 10);
    return text;
}

}  // namespace

std::string CurveSummary(const std::vector<BuiltLevel>& levels) {
    std::string out;
    out +=
        "Averages per map; hard, dynamite, steel, locks and gates count the maps that have them, splash the\n"
        "maps with splash energy enough for a splash volley.\n\n";
    out +=
        "| levels | balls | rows | bricks | hp per brick | hp per cell | hp per map | hard | dynamite | "
        "steel | locks | gates | splash |\n";
    out += "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    const auto bands = Bands(levels);
    for (const auto& b : bands) {
        char line[256];
        // Scaling by 100 before dividing keeps the decimals: 1234 rows in 50 maps give 2468, shown
        // as 24.6.
        std::snprintf(line, sizeof line,
                      "| %d-%d | %d-%d | %s | %s | %s | %s | %lld | %d | %d | %d | %d | %d | %d |\n", b.first,
                      b.last, BallsAt(b.first), BallsAt(b.last), Fixed(b.rows * 100 / b.maps).c_str(),
                      Fixed(b.bricks * 100 / b.maps).c_str(), Fixed(b.hpPerBrickX100 / b.maps).c_str(),
                      Fixed(b.hpPerCellX100 / b.maps).c_str(), b.totalHp / b.maps, b.hard, b.dynamite,
                      b.steel, b.locks, b.gates, b.splash);
        out += line;
    }
    out += "\nKinds, events and tiles in use per band:\n\n";
    for (const auto& b : bands) {
        std::string missing;
        for (const auto& info : Features())
            if (!b.features.count(info.feature))
                missing += (missing.empty() ? "" : ", ") + std::string(info.name);
        out += "- " + std::to_string(b.first) + "-" + std::to_string(b.last) + ": " +
               std::to_string(b.features.size()) + " of " + std::to_string(kFeatureCount) +
               (missing.empty() ? "" : " (not: " + missing + ")") + "\n";
    }
    return out;
}

std::vector<std::string> CheckCurve(const std::vector<BuiltLevel>& levels) {
    std::vector<std::string> out;
    const auto bands = Bands(levels);
    for (size_t i = 1; i < bands.size(); ++i) {
        const Band &a = bands[i - 1], &b = bands[i];
        // Cross-multiplying compares the averages exactly: for rows, 470 in 20 maps (23.5) after
        // 1185 in 50 (23.7) give 23500 < 23700, a fall that whole-number division would hide as 23
        // against 23. Equal averages pass.
        if (b.hpPerCellX100 * a.maps < a.hpPerCellX100 * b.maps)
            out.push_back("hit points per cell fall from levels " + std::to_string(a.first) + "-" +
                          std::to_string(a.last) + " to " + std::to_string(b.first) + "-" +
                          std::to_string(b.last));
        if (b.rows * a.maps < a.rows * b.maps)
            out.push_back("maps get shorter from levels " + std::to_string(a.first) + "-" +
                          std::to_string(a.last) + " to " + std::to_string(b.first) + "-" +
                          std::to_string(b.last));
        if (b.totalHp * a.maps < a.totalHp * b.maps)
            out.push_back("hit points per map fall from levels " + std::to_string(a.first) + "-" +
                          std::to_string(a.last) + " to " + std::to_string(b.first) + "-" +
                          std::to_string(b.last));
    }
    return out;
}

}  // namespace levelgen
