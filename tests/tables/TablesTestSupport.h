#pragma once
// A fresh game state for every test of the game data, with the resource roots restored after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "save/Save.h"
#include "support/TestSupport.h"
#include "tables/Data.h"
#include "tables/Table.h"

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_roots = platform::Resources::Roots();
        ResetAll();
    }
    void TearDown() override {
        platform::Resources::SetRoots(m_roots);
        ResetAll();
    }
    // Resources come from tests/fixtures/<relative> alone.
    static void UseFixtureRoot(const std::string& relative) {
        platform::Resources::SetRoots({testsupport::Fixture(relative)});
    }
    static void ResetAll() {
        Save::Reset();
        Table::Reset();
        Data::Reset();
    }

private:
    std::vector<std::filesystem::path> m_roots;
};
