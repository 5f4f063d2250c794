#pragma once
// The volley's safety net: a volley that stops making progress ends by itself. Balls can settle
// on a closed path (a 45-degree line between a move tile and a corner that sends them straight
// back, which the flat-angle correction never bends) or in a pocket walled in by bricks that take
// no damage; without the net the turn would wait for the retrieve button for ever.
//
// Progress is Data::Ingame().volleyProgress moving (damage to a brick, a tile taken, a gate's
// first pass by a ball, a landing) or the volley still firing. After kStallBeforeBend without
// any, the balls in flight are bent by a small seeded angle, which breaks an exact loop. Once
// bent, a volley is called back as the retrieve button does as soon as it goes
// kStallBeforeRecall without progress: the balls the bend freed land, and those a move tile
// catches again on the same loop do not hold the turn for another round of waiting. Any
// progress starts the count again, so a volley that keeps hitting bricks is never touched.
//
// A plain counter driven once per physics step by the ball volley (GameBallManager).
#include <cstdint>

class VolleySafetyNet {
public:
    enum class Action : int32_t { None, Bend, Recall };

    // Game seconds without progress before the bend: past the speed-up (5 s into the volley), and
    // several times longer than any flight between two hits, a tile or the floor at the slowest
    // speed (the field is under 10 units high, a ball flies 12 units a second).
    static constexpr double kStallBeforeBend = 8.0;
    // Game seconds without progress after the bend before the recall: time for a bent ball to
    // reach a brick or the floor from anywhere on the field at the doubled speed.
    static constexpr double kStallBeforeRecall = 4.0;
    // The bend: this many degrees at least and at most, to either side.
    static constexpr float kBendMinDegrees = 2.f;
    static constexpr float kBendMaxDegrees = 6.f;

    // A new volley; `progress` is the counter's value as it leaves.
    void Begin(int64_t progress);
    // One physics step of `dt` game seconds. Tells when to bend and when to recall (each at most
    // once per volley).
    Action Step(int64_t progress, bool firing, double dt);

    double stalledSeconds() const { return m_stalled; }

private:
    int64_t m_progress = 0;
    double m_stalled = 0;
    bool m_bent = false;
    bool m_recalled = false;
};
