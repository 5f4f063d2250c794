#pragma once
// Counts heap bytes allocated through operator new while a scope is alive (the test program
// replaces the global operator new; see AllocationCounter.cpp).
#include <cstddef>

namespace testsupport {

class AllocationScope {
public:
    AllocationScope();
    ~AllocationScope();
    AllocationScope(const AllocationScope&) = delete;
    AllocationScope& operator=(const AllocationScope&) = delete;
    // Most bytes held at once since the scope began (frees of older memory can lower it).
    size_t PeakBytes() const;
};

}  // namespace testsupport
