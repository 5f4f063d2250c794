#pragma once
// The game's data loaded for a benchmark of the real round: the benchmark's own level map under
// `temp/resources` goes in front of the game's resources, the saves live in a fresh `temp/data`,
// and the random source is seeded so every run plays the same volley.
#include <filesystem>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "progression/ControllerInit.h"
#include "save/Save.h"
#include "tables/Data.h"
#include "tables/Table.h"

namespace bench {

inline void LoadBenchGame(const std::filesystem::path& temp) {
    std::vector<std::filesystem::path> roots{temp / "resources"};
    for (const auto& r : platform::Resources::Roots()) roots.push_back(r);
    platform::Resources::SetRoots(roots);
    std::filesystem::create_directories(temp / "data");
    platform::DataFolder::SetOverride(temp / "data");
    platform::Log::SetVerbose(false);
    platform::Random::Seed(7);

    Table::LoadData();
    Save::LoadData();
    Data::LoadData();
    Controller::Init();
}

}  // namespace bench
