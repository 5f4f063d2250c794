/*
 * Builds scratch folders that last as long as their TempDir, and resolves fixture paths against a
 * root the build may override.
 */
#include "support/TestSupport.h"

#include <unistd.h>

#include <atomic>
#include <chrono>

#ifndef RB_TEST_FIXTURES
#define RB_TEST_FIXTURES "tests/fixtures"
#endif

namespace testsupport {
namespace fs = std::filesystem;

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // The process id separates programs running at once, the counter folders made within one clock
    // tick.
    m_path = fs::temp_directory_path() / ("riffbreak-test-" + std::to_string(::getpid()) + "-" +
                                          std::to_string(stamp) + "-" + std::to_string(counter++));
    fs::create_directories(m_path);
}

TempDir::~TempDir() {
    // With an error code, a failed removal cannot throw from the destructor.
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

fs::path Fixture(const std::string& relative) {
    return fs::path(RB_TEST_FIXTURES) / relative;
}

}  // namespace testsupport
