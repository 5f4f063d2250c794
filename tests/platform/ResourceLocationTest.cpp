// Where the game finds its data, from the folder of its executable or the environment's folder,
// on small trees laid out as an installation, a build folder, or neither.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/ResourceLocation.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using platform::ResourceLocation::Locate;

void Touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

// The files the game cannot start without: tables, a picture, a sound.
void WriteTables(const fs::path& root) {
    Touch(root / "Table/level.json");
    Touch(root / "Table/translate.json");
}
void WriteGenerated(const fs::path& root) {
    Touch(root / "ui/logo.png");
    Touch(root / "Sounds/button.wav");
}

TEST(ResourceLocation, FindsTheInstalledDataTheBuildFolderOrTheEnvironmentsFolder) {
    testsupport::TempDir dir;
    const fs::path t = dir.Path();
    // An installation under usr/ (games/ and bin/ beside share/).
    WriteTables(t / "usr/share/games/riffbreak");
    WriteGenerated(t / "usr/share/games/riffbreak");
    // A build folder: resources/ and generated/ side by side, programs in it and below it.
    WriteTables(t / "build/resources");
    WriteGenerated(t / "build/generated");
    // A data folder the environment may name, in the installed layout.
    WriteTables(t / "elsewhere");
    WriteGenerated(t / "elsewhere");

    struct Case {
        std::optional<fs::path> env;
        fs::path exeDir;
        std::vector<fs::path> roots;
    };
    const Case cases[] = {
        {std::nullopt, t / "usr/games", {t / "usr/share/games/riffbreak"}},
        {std::nullopt, t / "usr/bin", {t / "usr/share/games/riffbreak"}},
        {std::nullopt, t / "build", {t / "build/resources", t / "build/generated"}},
        {std::nullopt, t / "build/tests", {t / "build/resources", t / "build/generated"}},
        {std::nullopt, t / "build/tools/playbot", {t / "build/resources", t / "build/generated"}},
        // The environment's folder wins over the executable's own data, in either layout.
        {t / "elsewhere", t / "usr/games", {t / "elsewhere"}},
        {t / "build", t / "usr/games", {t / "build/resources", t / "build/generated"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exeDir.string() + (c.env ? " with " + c.env->string() : ""));
        auto found = Locate(c.env, c.exeDir);
        EXPECT_TRUE(found.found());
        EXPECT_EQ(found.roots, c.roots);
    }
}

TEST(ResourceLocation, IncompleteDataIsNotFoundAndTheMessageNamesEveryFolderLookedIn) {
    testsupport::TempDir dir;
    const fs::path t = dir.Path();
    // Tables without the generated pictures and sounds would start a game of empty pictures.
    WriteTables(t / "usr/share/games/riffbreak");
    WriteTables(t / "complete");
    WriteGenerated(t / "complete");

    auto none = Locate(std::nullopt, t / "usr/games");
    EXPECT_FALSE(none.found());
    ASSERT_GE(none.searched.size(), 2u);
    EXPECT_EQ(none.searched.front(), t / "usr/share/games/riffbreak");
    EXPECT_EQ(none.searched[1], t / "usr/games");
    const std::string message = platform::ResourceLocation::NotFoundMessage(none);
    for (const auto& folder : none.searched)
        EXPECT_NE(message.find(folder.string()), std::string::npos) << message;
    EXPECT_NE(message.find("RIFFBREAK_DATA_DIR"), std::string::npos) << message;

    // A folder named by the environment is the only place looked in, even when the
    // executable's own folder would have data.
    auto named = Locate(t / "missing", t / "complete");
    EXPECT_FALSE(named.found());
    EXPECT_EQ(named.searched, std::vector<fs::path>{t / "missing"});
}

}  // namespace
