#pragma once
// The save of a returning player, written into a data folder for a run of the real game: levels
// 1-4 cleared with three stars, level 5 open, the day's bonus taken and the one-time hints seen, so
// the game opens the lobby with nothing over it. `adjust` changes the holders before they are
// written (an owned item, the music switch). The process-wide holders are empty again afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/DataFolder.h"
#include "platform/PrefStore.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerInit.h"
#include "save/DateTime.h"
#include "save/Save.h"
#include "save/SaveHolders.h"
#include "shell/TranslateManager.h"
#include "tables/Data.h"
#include "tables/IngameData.h"
#include "tables/Table.h"

namespace apptest {

inline void ResetGameHolders() {
    Table::Reset();
    Save::Reset();
    Data::Reset();
    Data::ResetIngame();
    Controller::Reset();
    TranslateManager::Reset();
}

inline void WriteReturningPlayerSave(const std::filesystem::path& dataFolder,
                                     const std::function<void()>& adjust = {}) {
    platform::DataFolder::SetOverride(dataFolder);
    platform::PrefStore::Reload();
    ResetGameHolders();
    Table::LoadData();
    Data::LoadData();
    for (auto& level : Data::Level().levelDatas) {
        level.saveData->star = level.level < 5 ? 3 : 0;
        level.saveData->state = level.level < 5    ? LOCK_STATE::COMPLETE
                                : level.level == 5 ? LOCK_STATE::OPEN
                                                   : LOCK_STATE::CLOSE;
    }
    Save::UserData().userSave.clearLevel = 4;
    SaveLocalUserData& local = Save::UserData().localUserData;
    local.isFirstPlay = false;
    local.isShowBallSkinPopup = true;
    local.lastLoginDate = *DateTime::FromCivil(2026, 3, 10, 0, 0, 0, 0, DateTimeKind::Local);
    Save::DailyBonus().saveDailyBonus.enableReward = false;
    if (adjust) adjust();
    ASSERT_TRUE(Save::SaveData());
    ResetGameHolders();
}

}  // namespace apptest
