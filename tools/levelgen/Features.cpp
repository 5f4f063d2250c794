/*
 * Holds one table that ties each feature to its name, its help pages and the level that introduces
 * it, and answers questions from it. Info reads the table by enum value, Availability builds on
 * Info, and IntroducedOn searches the same rows by level. The two FeatureOf overloads go the other
 * way, from a brick or buff tile back to a feature, without touching the table. Adding a feature
 * therefore takes an enumerator, a row at the same position and a case in the matching FeatureOf.
 */
#include "Features.h"

#include <algorithm>
#include <stdexcept>

namespace levelgen {

// Rows must stand in enumeration order because Info uses the enum value as an index; the levels
// need not rise from row to row, as with Diamond at 14 before Circle at 6. Rows may share a help
// page, as the three add-ball steps do, and LockKey lists two.
const std::vector<FeatureInfo>& Features() {
    // The order of new things after the drawn levels: one per ordinary level, never on a hard level
    // or on a level that introduces an item. Shapes first, then events that help, then obstacles,
    // each obstacle after what deals with it (steel before the gates that jump over it, the key with
    // its locks).
    static const std::vector<FeatureInfo> features = {
        {Feature::Square, "square bricks", {"square"}, 1},
        {Feature::Triangle, "slope bricks", {"triangle"}, 3},
        {Feature::RegularTriangle, "peak bricks", {"regular_triangle"}, 11},
        {Feature::Diamond, "diamond bricks", {"diamond"}, 14},
        {Feature::Circle, "round bricks", {"circle"}, 6},
        {Feature::Big, "big bricks", {"big"}, 9},
        {Feature::OpenClose, "shutter bricks", {"open_and_close"}, 16},
        {Feature::Unbreakable, "steel bricks", {"unbreakable"}, 21},
        {Feature::Transparent, "ghost bricks", {"transparency"}, 28},
        {Feature::Dynamite, "dynamite", {"bomb"}, 34},
        {Feature::Bomb, "bombs", {"event_bomb"}, 4},
        {Feature::RowBomb, "row bombs", {"event_bomb_left_right"}, 7},
        {Feature::ColumnBomb, "column bombs", {"event_bomb_up_down"}, 7},
        {Feature::CrossBomb, "cross bombs", {"event_bomb_4direction"}, 17},
        {Feature::XBomb, "X bombs", {"event_bomb_x"}, 31},
        {Feature::Missile, "missile bricks", {"event_missile"}, 13},
        {Feature::Lightning, "lightning bricks", {"event_lightning"}, 24},
        {Feature::Gems, "gem bricks", {"event_gems"}, 5},
        {Feature::Fix, "anchored bricks", {"event_fix"}, 26},
        {Feature::Laser, "laser bricks", {"event_laser"}, 29},
        {Feature::LockKey, "locks and keys", {"event_locks", "event_key"}, 36},
        {Feature::Saw, "saw bricks", {"event_saw"}, 44},
        {Feature::AddBall, "+1 ball tiles", {"buff_add_ball"}, 2},
        {Feature::AddBallMore, "+2 and +3 ball tiles", {"buff_add_ball"}, 38},
        {Feature::AddBallMax, "+4 and +5 ball tiles", {"buff_add_ball"}, 48},
        {Feature::LaserColumn, "vertical lasers", {"buff_laser_updown"}, 8},
        {Feature::LaserRow, "horizontal lasers", {"buff_laser_leftright"}, 8},
        {Feature::LaserCross, "cross lasers", {"buff_laser_cross"}, 10},
        {Feature::LaserX, "diagonal lasers", {"buff_laser_x"}, 37},
        {Feature::Pulse, "pulse tiles", {"buff_laser_circle"}, 27},
        {Feature::Swing, "swing arrows", {"buff_random_90"}, 33},
        {Feature::Spinner, "spinners", {"buff_random_360"}, 42},
        {Feature::SplashEnergy, "splash energy", {"buff_splash_energy"}, 19},
        {Feature::Gate, "gates", {"buff_gate"}, 39},
        {Feature::Move, "arrow tiles", {"buff_move"}, 46},
        {Feature::SplashBall, "splash ball tiles", {"buff_splash_ball"}, 23},
    };
    // The table is a function-local static, built on the first call and kept until the program
    // ends, so references into it, such as those Info returns, stay valid.
    return features;
}

const FeatureInfo& Info(Feature feature) {
    const auto& all = Features();
    // The index is not range-checked, so the argument must be a real feature and not
    // Feature::Count.
    const auto& info = all[size_t(feature)];
    // Catches a row added or moved without the same change in the enum: with the Square and
    // Triangle rows swapped, Info(Square) would find Triangle here and throw instead of returning
    // the wrong level.
    if (info.feature != feature) throw std::logic_error("feature table out of order");
    return info;
}

// Returns the first row that matches, so two features sharing a level would hide the later one.
// Above level 10 the table gives no level twice; the shared levels 7 and 8 fall under the early
// return.
std::optional<Feature> IntroducedOn(int level) {
    if (level <= 10) return std::nullopt;  // the drawn levels
    for (const auto& info : Features())
        if (info.introLevel == level) return info.feature;
    return std::nullopt;
}

int Availability(Feature feature, int level) {
    const int intro = Info(feature).introLevel;
    if (level < intro) return 0;
    // Integer arithmetic that rounds down, multiplying before dividing so the slope is not lost.
    // For a feature introduced on level 4, level 4 gives 30, level 19 gives 30 + 70 * 15 / 30 =
    // 65, and level 34 gives 100, where the cap takes over.
    return std::min(100, 30 + 70 * (level - intro) / 30);
}

// The shape decides first, and the event is looked at only for squares: a triangle that carries an
// event still counts as Triangle.
std::optional<Feature> FeatureOf(const Brick& brick) {
    using S = BRICK_SHAPE;
    using E = BRICK_EVENT_TYPE;
    switch (brick.shape) {
        case S::square:
            // Tested before the event, so a square block counts as Big whatever event it has.
            if (brick.IsBlock()) return Feature::Big;
            switch (brick.event) {
                case E::NONE:
                    return Feature::Square;
                case E::bomb:
                    return Feature::Bomb;
                case E::bomb_left_right:
                    return Feature::RowBomb;
                case E::bomb_up_down:
                    return Feature::ColumnBomb;
                case E::bomb_4direction:
                    return Feature::CrossBomb;
                case E::bomb_x:
                    return Feature::XBomb;
                case E::missile:
                    return Feature::Missile;
                case E::lightning:
                    return Feature::Lightning;
                case E::gems:
                    return Feature::Gems;
                case E::fix:
                    return Feature::Fix;
                case E::laser:
                    return Feature::Laser;
                // Both halves map to one feature, so the lock and the key share one introduction
                // level and one availability.
                case E::locks:
                case E::key:
                    return Feature::LockKey;
                case E::saw_up:
                case E::saw_right:
                case E::saw_down:
                case E::saw_left:
                    return Feature::Saw;
                case E::gift:
                    return std::nullopt;
            }
            // Reached only by an event value that no case lists. Leaving out a default lets
            // compilers that warn about unhandled enumerators point out a newly added event.
            return std::nullopt;
        case S::triangle:
            return Feature::Triangle;
        case S::regular_triangle:
            return Feature::RegularTriangle;
        case S::diamond:
            return Feature::Diamond;
        case S::circle:
            return Feature::Circle;
        case S::open_and_close:
            return Feature::OpenClose;
        case S::unbreakable:
            return Feature::Unbreakable;
        case S::transparency:
            return Feature::Transparent;
        case S::bomb:
            return Feature::Dynamite;
    }
    return std::nullopt;
}

// Many buff types fold into fewer features here, so a caller cannot get the exact type back from
// the result.
std::optional<Feature> FeatureOf(const Buff& buff) {
    using B = BUFF_TYPE;
    switch (buff.type) {
        case B::ADD_BALL_1:
            return Feature::AddBall;
        // Values are grouped by step: +2 and +3 become available together, as do +4 and +5 below.
        case B::ADD_BALL_2:
        case B::ADD_BALL_3:
            return Feature::AddBallMore;
        case B::ADD_BALL_4:
        case B::ADD_BALL_5:
            return Feature::AddBallMax;
        case B::LASER_UPDOWN:
            return Feature::LaserColumn;
        case B::LASER_LEFTRIGHT:
            return Feature::LaserRow;
        case B::LASER_CROSS:
            return Feature::LaserCross;
        case B::LASER_X:
            return Feature::LaserX;
        case B::LASER_CIRCLE:
            return Feature::Pulse;
        case B::RANDOM_90:
            return Feature::Swing;
        case B::RANDOM_360:
            return Feature::Spinner;
        case B::SPLASH_ENERGY:
            return Feature::SplashEnergy;
        // Entrances and exits of all three gate pairs count as the same feature; whether a pair is
        // complete is not looked at here.
        case B::GATE_01_ENTER:
        case B::GATE_01_EXIT:
        case B::GATE_02_ENTER:
        case B::GATE_02_EXIT:
        case B::GATE_03_ENTER:
        case B::GATE_03_EXIT:
            return Feature::Gate;
        case B::MOVE_LEFT_UP:
        case B::MOVE_RIGHT_UP:
        case B::MOVE_RIGHT_DOWN:
        case B::MOVE_LEFT_DOWN:
            return Feature::Move;
        case B::SPLASH_BALL:
            return Feature::SplashBall;
        // Listed explicitly although the result equals the fallback, which keeps the switch
        // complete for compiler warnings.
        case B::MOVING_BAR:
        case B::NONE:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace levelgen
