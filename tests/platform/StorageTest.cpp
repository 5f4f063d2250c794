/*
 * Checks atomic file writes, stored preferences, resource lookup and random ranges. The file tests
 * work in temporary folders, and where a test redirects a process-wide setting, the data folder or
 * the resource roots, it puts that back at its end. Log captures are opened before the call that
 * should fail, so that its message is caught.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"

using namespace platform;
namespace fs = std::filesystem;

TEST(DataFolder, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    testsupport::TempDir dir;
    fs::path file = dir.Path() / "data" / "level.data";
    ASSERT_TRUE(DataFolder::WriteFileAtomic(file, "old content"));
    // The second text is shorter on purpose: writing over the old bytes in place would leave a
    // tail of "old content" behind.
    ASSERT_TRUE(DataFolder::WriteFileAtomic(file, "new"));
    EXPECT_EQ(DataFolder::ReadFile(file).value(), "new");
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    EXPECT_FALSE(DataFolder::ReadFile(dir.Path() / "missing").has_value());

    // A folder in the way: the write fails, is logged, and the target is untouched.
    fs::create_directories(dir.Path() / "blocked.data");
    Log::Capture capture;
    EXPECT_FALSE(DataFolder::WriteFileAtomic(dir.Path() / "blocked.data", "x"));
    EXPECT_TRUE(capture.Contains("blocked.data"));
}

TEST(PrefStore, TypedValuesSurviveSaveAndReload) {
    testsupport::TempDir dir;
    DataFolder::SetOverride(dir.Path());
    // Drops values loaded from another folder before the override, so the test starts from its own
    // folder.
    PrefStore::Reload();
    PrefStore::SetInt("IsLogin", 1);
    PrefStore::SetFloat("volume", 0.25f);
    PrefStore::SetString("level", "[{\"level\":1}]");
    ASSERT_TRUE(PrefStore::Save());
    // Set after Save, so it exists only in memory and the reload must discard it.
    PrefStore::SetInt("unsaved", 5);
    PrefStore::Reload();
    EXPECT_EQ(PrefStore::GetInt("IsLogin"), 1);
    EXPECT_FLOAT_EQ(PrefStore::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PrefStore::GetString("level"), "[{\"level\":1}]");
    EXPECT_FALSE(PrefStore::HasKey("unsaved"));
    EXPECT_EQ(PrefStore::GetInt("level", -1), -1) << "a text value is not an int";

    // A broken store file is logged and starts empty instead of failing.
    std::ofstream(dir.Path() / "prefs.json") << "{not json";
    Log::Capture capture;
    PrefStore::Reload();
    EXPECT_FALSE(PrefStore::HasKey("IsLogin"));
    EXPECT_TRUE(capture.Contains("prefs.json"));
    DataFolder::SetOverride({});
}

TEST(Resources, FindsByPathWithoutExtensionAcrossRootsAndStaysInside) {
    testsupport::TempDir a, b;
    fs::create_directories(a.Path() / "Table");
    fs::create_directories(b.Path() / "Sounds");
    std::ofstream(a.Path() / "Table" / "level.json") << "[]";
    std::ofstream(b.Path() / "Sounds" / "button.wav") << "RIFF";
    std::ofstream(b.Path() / "Table" / "level.json");  // shadowed by the first root
    auto saved = Resources::Roots();
    Resources::SetRoots({a.Path(), b.Path()});
    EXPECT_EQ(Resources::LoadText("Table/level").value(), "[]");
    // The file lies in the second root under the second extension, so the search has to go on past
    // the first of each.
    EXPECT_EQ(Resources::Find("Sounds/button", {".ogg", ".wav"})->filename(), "button.wav");
    EXPECT_FALSE(Resources::LoadText("Table/missing").has_value());
    // Seen from the first root, this path climbs out and back in to a file that exists. The empty
    // result therefore comes from refusing "..", not from a missing file.
    EXPECT_FALSE(Resources::Find("../" + a.Path().filename().string() + "/Table/level", {".json"}));
    Resources::SetRoots(saved);
}

TEST(Random, RangesAndRepeatability) {
    Random::Seed(42);
    int first[8];
    for (int& v : first) v = Random::Range(0, 1000);
    // The same seed must replay the same eight numbers in the same order.
    Random::Seed(42);
    for (int v : first) EXPECT_EQ(Random::Range(0, 1000), v);

    // Range(-2, 2) can give -2, -1, 0 and 1. The flags show that both ends really occur, which the
    // bounds checks alone would not.
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 2) << "upper bound is excluded for integers";
        sawLow |= v == -2;
        sawHigh |= v == 1;
        float f = Random::Range(0.33f, 0.66f);
        ASSERT_GE(f, 0.33f);
        ASSERT_LE(f, 0.66f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range gives its lower bound";
}
