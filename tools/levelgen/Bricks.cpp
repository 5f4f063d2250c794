// The bricks of a layout: every section gets a shape theme, every line its hit points.
#include <algorithm>

#include "Dresser.h"
#include "Features.h"

namespace levelgen {
namespace {

enum class Theme { Square, Circle, Peaks, Diamond, Shutter, Ghost };

struct ThemeChoice {
    Theme theme;
    Feature feature;
    int weight;  // at full availability
};
constexpr ThemeChoice kThemes[] = {
    {Theme::Square, Feature::Square, 45},         {Theme::Circle, Feature::Circle, 15},
    {Theme::Peaks, Feature::RegularTriangle, 15}, {Theme::Diamond, Feature::Diamond, 15},
    {Theme::Shutter, Feature::OpenClose, 8},      {Theme::Ghost, Feature::Transparent, 8},
};

// On the level that introduces a shape, about half of the sections show it.
Theme PickTheme(Rng& rng, const LevelPlan& plan) {
    std::vector<int> weights;
    int others = 0;
    for (const auto& t : kThemes) {
        weights.push_back(t.weight * Availability(t.feature, plan.level) / 100);
        if (t.feature != plan.intro) others += weights.back();
    }
    for (size_t i = 0; i < std::size(kThemes); ++i)
        if (kThemes[i].feature == plan.intro) weights[i] = others;
    return kThemes[size_t(std::max(0, rng.Weighted(weights)))].theme;
}

// How peak bricks of a section point: all up, up and down in turn, or away from the middle.
int PeakRotation(int variant, int x, int y) {
    switch (variant) {
        case 0:
            return 0;
        case 1:
            return (x + y) % 2 == 0 ? 0 : 2;
        default:
            return x < kCenter ? 1 : x > kCenter ? 3 : 0;
    }
}

// Hit points relative to an ordinary brick of the line, in per cent.
constexpr int kShutterHp = 90;  // it takes damage only every other turn
constexpr int kGhostHp = 90;
constexpr int kToughWallHp = 130;  // a wall drawn where the level has no steel
constexpr int kBigHpPerCell = 85;

// How hit points vary along a section's lines, so its colours draw a pattern of their own.
enum class HpProfile { Even, Alternating, Gradient, StrongCore, WeakEdges };
constexpr int kHpProfileWeights[] = {40, 15, 18, 15, 12};

// The share of the line's hit points a cell gets, in per cent; about 100 on average.
int ProfilePercent(HpProfile profile, bool leftToRight, int x, int y) {
    const int fromCentre = x < kCenter ? kCenter - x : x - kCenter;
    switch (profile) {
        case HpProfile::Alternating:
            return (x + y) % 2 == 0 ? 125 : 80;
        case HpProfile::Gradient:
            return 70 + 6 * (leftToRight ? x : kWidth - 1 - x);
        case HpProfile::StrongCore:
            return 135 - 12 * fromCentre;
        case HpProfile::WeakEdges:
            return fromCentre >= kCenter - 1 ? 65 : 110;
        default:
            return 100;
    }
}

// How many colours away from its line's colour a cell is drawn, so the colours follow the hit
// points' pattern.
int ProfileColorStep(HpProfile profile, bool leftToRight, int x, int y) {
    const int fromCentre = x < kCenter ? kCenter - x : x - kCenter;
    switch (profile) {
        case HpProfile::Alternating:
            return (x + y) % 2 == 0 ? 0 : 3;
        case HpProfile::Gradient:
            return (leftToRight ? x : kWidth - 1 - x) / 3;
        case HpProfile::StrongCore:
            return fromCentre <= 1 ? 0 : fromCentre <= 3 ? 1 : 2;
        case HpProfile::WeakEdges:
            return fromCentre >= kCenter - 1 ? 4 : 0;
        default:
            return 0;
    }
}

// Sections may set a second shape among their bricks: every other column, or their edges.
enum class Accent { None, Columns, Edges };

int Scaled(int hp, int percent) {
    return std::max(1, (hp * percent + 50) / 100);
}

}  // namespace

Dressing BuildBricks(Rng& rng, const LevelPlan& plan, const Layout& layout) {
    Dressing d{LevelGrid(layout.height), std::vector<int>(size_t(layout.height), 1)};

    // Lines grow from 60 % of the level's hit points at the bottom to 130 % at the top, so the first
    // turns do not decide the round; each section varies by a tenth either way.
    std::vector<int> sectionJitter, sectionPeaks;
    std::vector<Theme> sectionTheme, sectionAccentTheme;
    std::vector<HpProfile> sectionProfile;
    std::vector<bool> sectionLeftToRight;
    std::vector<Accent> sectionAccent;
    for (size_t i = 0; i < layout.sections.size(); ++i) {
        sectionJitter.push_back(90 + 10 * rng.Range(0, 3));
        sectionTheme.push_back(PickTheme(rng, plan));
        sectionPeaks.push_back(rng.Range(0, 3));
        sectionProfile.push_back(HpProfile(
            std::max(0, rng.Weighted({std::begin(kHpProfileWeights), std::end(kHpProfileWeights)}))));
        sectionLeftToRight.push_back(rng.Percent(50));
        const int accent = rng.Range(0, 100);
        sectionAccent.push_back(accent < 15 ? Accent::Columns : accent < 30 ? Accent::Edges : Accent::None);
        sectionAccentTheme.push_back(PickTheme(rng, plan));
    }
    const int span = std::max(1, layout.height - 1 - layout.bottomRow);
    for (int y = layout.bottomRow; y < layout.height; ++y) {
        const int section = layout.SectionAt(y);
        const int gradient = 60 + 70 * (y - layout.bottomRow) / span;
        const int jitter = section < 0 ? 100 : sectionJitter[size_t(section)];
        d.lineHp[size_t(y)] = std::max(1, (plan.hpX100 * gradient / 100 * jitter / 100 + 50) / 100);
    }

    for (const Rect& big : layout.bigs) {
        Brick b;
        b.x = big.x, b.y = big.y, b.w = big.w, b.h = big.h;
        b.hp = Scaled(d.lineHp[size_t(big.y)] * big.w * big.h, kBigHpPerCell);
        d.grid.Add(b);
    }
    for (int y = 0; y < layout.height; ++y) {
        const int section = layout.SectionAt(y);
        for (int x = 0; x < kWidth; ++x) {
            Theme theme = section < 0 ? Theme::Square : sectionTheme[size_t(section)];
            Brick b;
            b.x = x, b.y = y;
            b.hp = d.lineHp[size_t(y)];
            if (section >= 0) {
                const size_t i = size_t(section);
                b.hp = Scaled(b.hp, ProfilePercent(sectionProfile[i], sectionLeftToRight[i], x, y));
                const bool accented = (sectionAccent[i] == Accent::Columns && x % 2 == 1) ||
                                      (sectionAccent[i] == Accent::Edges && (x == 0 || x == kWidth - 1));
                int step = ProfileColorStep(sectionProfile[i], sectionLeftToRight[i], x, y);
                if (accented) {
                    theme = sectionAccentTheme[i];
                    step += 5;
                }
                if (step)
                    b.color =
                        (RowColor(y, plan.level) + step) % tablegen::Num(tablegen::BRICK_COLOR_TYPE::MAX);
            }
            switch (layout.At(x, y)) {
                case Role::Empty:
                case Role::Slot:
                case Role::Big:
                    continue;
                case Role::Hot:
                    break;
                case Role::Slope0:
                case Role::Slope1:
                case Role::Slope2:
                case Role::Slope3:
                    b.shape = BRICK_SHAPE::triangle;
                    b.rotation = int(layout.At(x, y)) - int(Role::Slope0);
                    break;
                case Role::Wall:
                    if (plan.steel && y >= kLaunchGapRows && y <= kSteelTopRow) {
                        b.shape = BRICK_SHAPE::unbreakable;
                        b.hp = 1;  // never shown
                    } else {
                        b.hp = Scaled(b.hp, kToughWallHp);
                    }
                    break;
                case Role::Body:
                    switch (theme) {
                        case Theme::Square:
                            break;
                        case Theme::Circle:
                            b.shape = BRICK_SHAPE::circle;
                            break;
                        case Theme::Diamond:
                            b.shape = BRICK_SHAPE::diamond;
                            break;
                        case Theme::Peaks:
                            b.shape = BRICK_SHAPE::regular_triangle;
                            b.rotation = PeakRotation(sectionPeaks[size_t(section)], x, y);
                            break;
                        case Theme::Shutter:
                            b.shape = BRICK_SHAPE::open_and_close;
                            b.hp = Scaled(b.hp, kShutterHp);
                            break;
                        case Theme::Ghost:
                            b.shape = BRICK_SHAPE::transparency;
                            b.hp = Scaled(b.hp, kGhostHp);
                            break;
                    }
                    break;
            }
            d.grid.Add(b);
        }
    }
    return d;
}

}  // namespace levelgen
