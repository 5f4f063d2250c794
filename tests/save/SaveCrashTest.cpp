// A save killed at any moment leaves every file and every preference copy with its old or its
// new content: a child process saves two alternating states in a loop and is killed at random
// times; afterwards each file must be byte for byte one of the two versions.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "SaveFixture.h"
#include "platform/Log.h"

namespace {

using namespace savetest;
namespace fs = std::filesystem;

struct Version {
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> copies;
};

Version Capture(const fs::path& folder) {
    Version v;
    for (const char* name : kSaveNames) {
        v.files[name] = platform::DataFolder::ReadFile(folder / "data" / (std::string(name) + ".data"))
                            .value_or("<none>");
        v.copies[name] = platform::PrefStore::GetString(name, "<none>");
    }
    return v;
}

TEST_F(SaveStoreTest, AKilledSaveLeavesOldOrNewContentInEveryFile) {
    FillAll(1);
    ASSERT_TRUE(Save::SaveData());
    const Version b = Capture(m_dir.Path());
    FillAll(0);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Save::SaveData());
    const auto pass = std::chrono::steady_clock::now() - start;
    const Version a = Capture(m_dir.Path());
    ASSERT_NE(a.files.at("level"), b.files.at("level"));

    std::mt19937 random(20240305);
    const auto passMicros =
        std::max<long long>(200, std::chrono::duration_cast<std::chrono::microseconds>(pass).count());
    std::uniform_int_distribution<long long> delay(0, 3 * passMicros);
    int mixed = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                FillAll(i % 2 == 0 ? 1 : 0);
                Save::SaveData();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        platform::PrefStore::Reload();
        const Version now = Capture(m_dir.Path());
        int fromA = 0;
        for (const char* name : kSaveNames) {
            const std::string& file = now.files.at(name);
            EXPECT_TRUE(file == a.files.at(name) || file == b.files.at(name))
                << name << " torn in round " << round;
            const std::string& copy = now.copies.at(name);
            EXPECT_TRUE(copy == a.copies.at(name) || copy == b.copies.at(name))
                << name << " copy torn in round " << round;
            fromA += file == a.files.at(name);
        }
        mixed += fromA != 0 && fromA != 14;

        // And the store reads it without complaint: every file matches its checksums, and the
        // temporary files the kill left are removed.
        Save::Reset();
        platform::Log::Capture log;
        Save::LoadData();
        for (const std::string& line : log.Lines()) EXPECT_EQ(line.rfind("Removed ", 0), 0u) << line;
        for (const auto& entry : fs::directory_iterator(m_dir.Path() / "data"))
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
    // How often a kill landed between two files of one pass (not asserted: it depends on timing).
    RecordProperty("RoundsWithMixedVersions", mixed);
}

}  // namespace
