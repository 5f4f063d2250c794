#pragma once
// How much the round may shake and flash. With reduced motion on (a setting) the camera stands
// still, flashes are softer and any one flash repeats at most three times a second, however
// fast the balls stream at it.
namespace MotionRules {

// At most three starts a second of any one repeating flash, in real time.
inline constexpr double kReducedFlashInterval = 1.0 / 3.0;
// The share of its brightness a flash keeps.
inline constexpr float kReducedFlashStrength = 0.45f;

bool IsReduced();
// The shake amplitude to use: none with reduced motion.
float ShakePower(float power);
// The strength (alpha or brightness swing) of a flash.
float FlashStrength(float strength);
// How long a flash that lasted `flashTime` keeps others of its kind from starting, measured from
// its start: the flash itself, or the reduced interval.
double FlashHold(double flashTime);

}  // namespace MotionRules
