/*
 * Supplies random numbers from two separate Mersenne twister engines, one for play and one for
 * looks. Seed restarts both, the second from a seed derived from the first. Only the play engine
 * counts its outputs, which lets SetDraws return to an earlier position by reseeding and skipping
 * forward. The run seed is merely stored and moves neither engine.
 */
#include "platform/Random.h"

#include <random>

namespace platform::Random {
namespace {
// 64-bit Mersenne twister; distributions are written out by hand below so results do not depend on
// the standard library's distribution algorithms.
// The play's engine, counting its outputs since it was seeded.
struct Counted {
    std::mt19937_64 engine{0x5EEDu};
    // Must match the engine's initial seed, since SetDraws rewinds from this value even when Seed
    // was never called.
    uint64_t seed = 0x5EEDu;
    uint64_t draws = 0;
    uint64_t operator()() {
        ++draws;
        return engine();
    }
};
Counted& Engine() {
    static Counted counted;
    return counted;
}
std::mt19937_64& LookEngine() {
    static std::mt19937_64 engine(0x10Cu);
    return engine;
}
constexpr uint64_t kLookStream = 0x4C6F6F6Bull;

// span must not be 0; both callers return early on an empty range.
uint64_t RangeBits(uint64_t span, auto& engine) {
    // Rejection sampling removes modulo bias.
    uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    // limit is a multiple of span, so each remainder is equally likely below it. For span 10,
    // UINT64_MAX % 10 is 5 and the top six values are drawn again. A redraw counts too, so one
    // call can use several draws.
    uint64_t v;
    do {
        v = engine();
    } while (v >= limit);
    return v % span;
}
float ValueOf(auto& engine) {
    // 24 random bits over [0, 2^24] inclusive so that both 0 and 1 are reachable.
    uint64_t v = engine() % ((1u << 24) + 1);
    return static_cast<float>(v) / static_cast<float>(1u << 24);
}
uint64_t& StoredRunSeed() {
    static uint64_t seed = 0x5EEDu;
    return seed;
}
}  // namespace

void Seed(uint64_t seed) {
    Engine().engine.seed(seed);
    Engine().seed = seed;
    Engine().draws = 0;
    LookEngine().seed(DeriveSeed(seed, kLookStream));
}

uint64_t Draws() {
    return Engine().draws;
}

void SetDraws(uint64_t draws) {
    Counted& e = Engine();
    // The engine only runs forward, so going back means starting over: from 10 draws, SetDraws(4)
    // reseeds and skips 4, while SetDraws(15) just skips 5.
    if (draws < e.draws) {
        e.engine.seed(e.seed);
        e.draws = 0;
    }
    e.engine.discard(draws - e.draws);
    // discard bypasses the counting operator, so the count is set by hand.
    e.draws = draws;
}

void SetRunSeed(uint64_t seed) {
    StoredRunSeed() = seed;
}
uint64_t RunSeed() {
    return StoredRunSeed();
}

uint64_t DeriveSeed(uint64_t seed, uint64_t stream) {
    // Unsigned arithmetic wraps by design. For one seed, different streams give different results,
    // because each mixing step is reversible.
    uint64_t z = seed * 0x100000001B3ull + stream + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Range(int minInclusive, int maxExclusive) {
    // An empty range uses no draw, so it leaves the position of the stream unchanged.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, because the distance between two ints can exceed an int: from
    // -2000000000 to 2000000000 it is 4000000000.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(RangeBits(span, Engine())));
}

float Value() {
    return ValueOf(Engine());
}

float Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

namespace Look {
int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(RangeBits(span, LookEngine())));
}
float Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * ValueOf(LookEngine());
}
}  // namespace Look

}  // namespace platform::Random
