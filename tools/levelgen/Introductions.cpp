/*
 * Turns finished maps into a Markdown table of what each level shows for the first time. Each
 * brick and tile is mapped to a display name, the names of one map are gathered into a sorted set
 * without repeats, and the table builder walks the levels in order, keeping a name only at its
 * first appearance. Section templates and milestone maps of the built levels join the same list.
 */
#include "Introductions.h"

#include <map>
#include <set>

#include "Features.h"
#include "Milestones.h"

namespace levelgen {
namespace {

std::string BrickSight(const Brick& b) {
    using E = BRICK_EVENT_TYPE;
    // The four saw directions are told apart here because Feature has a single Saw entry. Other
    // events, blocks and shapes fall through to the feature's name.
    if (b.shape == BRICK_SHAPE::square && !b.IsBlock()) switch (b.event) {
            case E::saw_up:
                return "saw bricks (up)";
            case E::saw_right:
                return "saw bricks (right)";
            case E::saw_down:
                return "saw bricks (down)";
            case E::saw_left:
                return "saw bricks (left)";
            default:
                break;
        }
    const auto feature = FeatureOf(b);
    return feature ? Info(*feature).name : "";
}

std::string BuffSight(const Buff& u) {
    using B = BUFF_TYPE;
    // These cases are finer than Feature: ball tiles get one name per value. Both ends of a gate
    // pair share a name, so a pair counts as one sight.
    switch (u.type) {
        case B::ADD_BALL_1:
            return "+1 ball tiles";
        case B::ADD_BALL_2:
            return "+2 ball tiles";
        case B::ADD_BALL_3:
            return "+3 ball tiles";
        case B::ADD_BALL_4:
            return "+4 ball tiles";
        case B::ADD_BALL_5:
            return "+5 ball tiles";
        case B::GATE_01_ENTER:
        case B::GATE_01_EXIT:
            return "gate pair 1";
        case B::GATE_02_ENTER:
        case B::GATE_02_EXIT:
            return "gate pair 2";
        case B::GATE_03_ENTER:
        case B::GATE_03_EXIT:
            return "gate pair 3";
        case B::MOVE_LEFT_UP:
            return "arrow tiles (up-left)";
        case B::MOVE_RIGHT_UP:
            return "arrow tiles (up-right)";
        case B::MOVE_RIGHT_DOWN:
            return "arrow tiles (down-right)";
        case B::MOVE_LEFT_DOWN:
            return "arrow tiles (down-left)";
        default:
            break;
    }
    const auto feature = FeatureOf(u);
    return feature ? Info(*feature).name : "";
}

}  // namespace

std::vector<std::string> SightsOf(const LevelGrid& grid) {
    std::set<std::string> sights;
    for (const Brick& b : grid.Bricks()) sights.insert(BrickSight(b));
    for (const Buff& u : grid.Buffs()) sights.insert(BuffSight(u));
    // Tiles without a feature were entered as an empty name, which must not reach the table.
    sights.erase("");
    return {sights.begin(), sights.end()};
}

std::string IntroductionTable(const std::vector<LevelGrid>& drawn, const std::vector<BuiltLevel>& built) {
    std::set<std::string> seen;
    std::map<int, std::vector<std::string>> news;
    auto note = [&](int level, const std::string& sight) {
        // insert reports true only for a name not seen before, so a sight on levels 4 and 9 is
        // listed under 4 alone. This relies on levels being fed in ascending order.
        if (seen.insert(sight).second) news[level].push_back(sight);
    };
    // Index 0 holds level 1, hence the + 1.
    for (size_t i = 0; i < drawn.size(); ++i)
        for (const auto& sight : SightsOf(drawn[i])) note(int(i) + 1, sight);
    for (const auto& level : built) {
        for (const auto& sight : SightsOf(level.grid)) note(level.plan.level, sight);
        for (const auto& pattern : level.patterns) {
            if (pattern.starts_with(kMilestonePrefix))
                note(level.plan.level,
                     "milestone map: " + pattern.substr(std::string(kMilestonePrefix).size()));
            else
                note(level.plan.level, "the " + pattern + " template");
        }
    }
    std::string out = "| level | new |\n|---|---|\n";
    // The map iterates by level number, and a level with nothing new has no entry and so no row.
    for (const auto& [level, sights] : news) {
        std::string line;
        for (const auto& s : sights) line += (line.empty() ? "" : ", ") + s;
        out += "| " + std::to_string(level) + " | " + line + " |\n";
    }
    return out;
}

}  // namespace levelgen
