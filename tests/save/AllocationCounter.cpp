/*
 * Replaces the program's global operator new and delete, which keep a running byte total and its
 * highest value in shared atomics while a scope is counting. A new scope resets both, even if an
 * older one is still alive, so read the older peak first.
 */
#include "AllocationCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long long> g_current{0};
std::atomic<long long> g_peak{0};

void Add(long long delta) {
    const long long now = g_current.fetch_add(delta) + delta;
    long long peak = g_peak.load();
    // A failed exchange reloads peak, so the loop ends once another thread has stored a higher
    // value.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
}
}  // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    // The usable size is counted because delete can ask for the same figure again.
    if (g_counting.load(std::memory_order_relaxed)) Add(static_cast<long long>(malloc_usable_size(p)));
    return p;
}

void operator delete(void* p) noexcept {
    if (!p) return;
    if (g_counting.load(std::memory_order_relaxed)) Add(-static_cast<long long>(malloc_usable_size(p)));
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace testsupport {

AllocationScope::AllocationScope() {
    g_current = 0;
    g_peak = 0;
    g_counting = true;
}
AllocationScope::~AllocationScope() {
    g_counting = false;
}
size_t AllocationScope::PeakBytes() const {
    return static_cast<size_t>(g_peak.load());
}

}  // namespace testsupport
