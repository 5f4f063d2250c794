#pragma once
// The generator's random source. SplitMix64 with its own integer draws, fixed here: the standard
// library's distributions differ between implementations, and a map must come out the same on
// every machine, compiler and run.
#include <cstdint>
#include <vector>

namespace levelgen {

class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed) {}

    uint64_t Next() {
        uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // An integer in [a, b); a when the range is empty.
    int Range(int a, int b) { return b <= a ? a : a + int(Next() % uint64_t(b - a)); }

    // True with the given chance in per cent.
    bool Percent(int percent) { return Range(0, 100) < percent; }

    // An index drawn in proportion to the weights; -1 when no weight is positive.
    int Weighted(const std::vector<int>& weights) {
        int total = 0;
        for (int w : weights) total += w > 0 ? w : 0;
        if (total == 0) return -1;
        int pick = Range(0, total);
        for (size_t i = 0; i < weights.size(); ++i) {
            if (weights[i] <= 0) continue;
            if (pick < weights[i]) return int(i);
            pick -= weights[i];
        }
        return -1;
    }

    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[size_t(Range(0, int(items.size())))];
    }

private:
    uint64_t m_state;
};

// A seed for one purpose of one level: the level number, the attempt and a purpose tag mixed
// with the same constant hash everywhere.
inline uint64_t SeedFor(int level, int attempt, uint32_t purpose) {
    Rng mix((uint64_t(uint32_t(level)) << 32) ^ (uint64_t(uint32_t(attempt)) << 8) ^ purpose);
    mix.Next();
    return mix.Next();
}

}  // namespace levelgen
