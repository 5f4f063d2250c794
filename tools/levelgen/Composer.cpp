/*
 * Fills a grid of cell roles upwards from the plan's bottom row: pick a pattern, have it make a
 * section of a drawn height, copy that in, move up. Required patterns are tried before the
 * weighted draw at each height and leave their list once chosen. Every choice draws from the one
 * Rng passed in, so adding, dropping or reordering draws changes the layouts a seed gives.
 */
#include "Composer.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Patterns.h"

namespace levelgen {
namespace {

// The structures a plan asks for, placed at the first height where they fit.
std::vector<const Pattern*> RequiredPatterns(Rng& rng, const LevelPlan& plan) {
    std::vector<const Pattern*> required;
    // Ledges already bring a gate plan its steel, so the random wall or frets below are left out
    // for it.
    if (plan.gates) required.push_back(FindPattern("ledges"));
    if (plan.intro == Feature::Unbreakable) {
        required.push_back(FindPattern("wall"));
        required.push_back(FindPattern("frets"));
    } else if (plan.steel && !plan.gates) {
        required.push_back(FindPattern(rng.Percent(60) ? "wall" : "frets"));
    }
    if (plan.intro == Feature::Big) required.push_back(FindPattern("bigs"));
    return required;
}

// 0 when the pattern needs more rows than are left.
int PickRows(Rng& rng, const Pattern& p, int maxRows) {
    if (maxRows < p.minRows) return 0;
    // The upper bound is exclusive, hence the + 1.
    return rng.Range(p.minRows, std::min(p.maxRows, maxRows) + 1);
}

bool Fits(const Pattern& p, const PatternContext& context, int rows) {
    // A row count of 0 from PickRows fails the first test, so the pattern's own check runs only
    // with enough rows.
    return rows >= p.minRows && (!p.fits || p.fits(context, rows));
}

void Place(Layout& layout, const Section& section, int y) {
    for (int r = 0; r < section.Height(); ++r) layout.cells[size_t(y + r)] = section.rows[size_t(r)];
    for (Rect big : section.bigs) {
        // Big bricks come with rows counted from the section's start: row 1 of a section placed at
        // 9 becomes map row 10.
        big.y += y;
        layout.bigs.push_back(big);
    }
    layout.sections.push_back({section.pattern, y, section.Height()});
}

}  // namespace

std::optional<Layout> ComposeLayout(Rng& rng, const LevelPlan& plan) {
    Layout layout;
    layout.bottomRow = plan.bottomRow;
    const int end = plan.bottomRow + plan.contentRows;
    layout.cells.resize(size_t(end));
    for (auto& row : layout.cells) row.fill(Role::Empty);

    std::vector<const Pattern*> required = RequiredPatterns(rng, plan);
    // Denser plans leave fewer empty rows between sections.
    const int gapChance = std::clamp(85 - plan.densityPercent, 8, 45);
    std::string previous;
    int y = plan.bottomRow;
    while (y < end) {
        const PatternContext context{y, plan.bottomRow, plan.steel};
        const int room = end - y;
        const Pattern* chosen = nullptr;
        int rows = 0;
        for (auto it = required.begin(); it != required.end(); ++it) {
            const int want = PickRows(rng, **it, room);
            if (Fits(**it, context, want)) {
                chosen = *it;
                rows = want;
                // Erasing invalidates the iterator, so the pattern is copied out first and the
                // loop ends at once.
                required.erase(it);
                break;
            }
        }
        if (!chosen) {
            std::vector<int> weights;
            std::vector<int> rowChoices;
            for (const auto& p : Patterns()) {
                const int want = PickRows(rng, p, room);
                rowChoices.push_back(want);
                // With weight 10, an exact density match gives 40, 15 points off gives 25, and 40
                // or more off gives 1.
                int w = p.weight * std::max(1, 40 - std::abs(p.density - plan.densityPercent)) / 10;
                if ((p.needsSteel && !plan.steel) || plan.level < p.fromLevel || !Fits(p, context, want))
                    w = 0;
                if (p.name == previous) w /= 4;
                weights.push_back(w);
            }
            const int pick = rng.Weighted(weights);
            if (pick < 0) break;  // nothing fits the last row or two: the map ends here
            chosen = &Patterns()[size_t(pick)];
            // The height that passed Fits must be the one built, so it is looked up rather than
            // drawn again.
            rows = rowChoices[size_t(pick)];
        }
        const Section section = chosen->make(rng, rows, context);
        Place(layout, section, y);
        previous = chosen->name;
        y += section.Height();
        if (y < end && rng.Percent(gapChance)) ++y;
    }
    if (!required.empty()) return std::nullopt;

    // The map ends with its highest brick.
    int top = end;
    while (top > plan.bottomRow && std::none_of(layout.cells[size_t(top - 1)].begin(),
                                                layout.cells[size_t(top - 1)].end(), IsBrickRole))
        --top;
    layout.cells.resize(size_t(top));
    layout.height = top;
    return layout;
}

}  // namespace levelgen
