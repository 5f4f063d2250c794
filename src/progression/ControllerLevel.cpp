/*
 * Turns a finished round into lasting progress and counts results towards the next interstitial.
 * ClearLevel reads level, score and star thresholds from Data::Ingame(), so it must run while that
 * round's data is still in place. Unlocks belong to the first clear, while the star comparison
 * runs on replays too.
 */
#include "progression/ControllerLevel.h"

#include "platform/Log.h"
#include "progression/ControllerAchievement.h"
#include "progression/ControllerCoinPig.h"
#include "progression/ControllerItem.h"
#include "progression/ControllerMusic.h"
#include "progression/ControllerShop.h"
#include "progression/ControllerUser.h"
#include "services/AnalyticsManager.h"
#include "services/GameServiceManager.h"
#include "shell/SaveNotice.h"
#include "tables/Data.h"
#include "tables/IngameData.h"

namespace Controller::Level {

platform::SharedListenerList<> m_eventChangeEnableSplashAds{"m_eventChangeEnableSplashAds"};

namespace {

constexpr int32_t kCoinsPerStar = 5;
constexpr int32_t kLevelsPerExtraBall = 15;

// A level without a table row counts as not complete.
bool IsComplete(int32_t level) {
    const LevelData* data = Data::Level().GetLevelData(level);
    return data && data->saveData->state == LOCK_STATE::COMPLETE;
}

void RecordFirstClear(LevelData& levelData) {
    const int32_t level = levelData.level;
    levelData.saveData->state = LOCK_STATE::COMPLETE;
    Controller::User::ClearLevel();
    Controller::Achievement::AchieveGameservice(level);
    AnalyticsManager::Instance().LevelComplete(level);
    GameServiceManager::Instance().ReportLeaderboard(level, Controller::Achievement::GetLeaderboardID());
    // The last level has no next row, so clearing it opens no items or level. Otherwise the next
    // level is the furthest open one: clearing level 9 opens items whose open level is 10.
    if (LevelData* next = Data::Level().GetLevelData(level + 1)) {
        Controller::Item::CheckOpenItem(level + 1);
        Controller::Item::CheckOpenStartItem(level + 1);
        if (next->saveData->state == LOCK_STATE::CLOSE) next->saveData->state = LOCK_STATE::OPEN;
    }
    Controller::Shop::CheckOpenBall();
    // Levels 15, 30, 45 and so on give a ball, once each, because replays do not get here.
    if (level % kLevelsPerExtraBall == 0) Controller::User::AddBall(1);
}

}  // namespace

// The two limits differ at equality: with thresholds 50 and 100, a score of 49 gives 1 star, 50
// and 100 give 2, and 101 gives 3.
int32_t GetStarCount(int32_t score, int32_t secondStarScore, int32_t maxStarScore) {
    if (score > maxStarScore) return 3;
    if (score >= secondStarScore) return 2;
    return 1;
}

void ClearLevel() {
    const Data::IngameData& round = Data::Ingame();
    LevelData* levelData = Data::Level().GetLevelData(round.level);
    if (!levelData) {
        // Rounds start only on table levels (SetLevel clamps), so this is a programming error.
        platform::Log::Error(platform::Log::Format("ClearLevel: level {0} is not in the level table",
                                                   {std::to_string(round.level)}));
        return;
    }
    // The first clear sets the state to COMPLETE, so a replay fails this test.
    if (levelData->saveData->state == LOCK_STATE::OPEN) RecordFirstClear(*levelData);

    const int32_t stars = GetStarCount(round.score, round.secondStarScore, round.maxStarScore);
    const int32_t best = levelData->saveData->star;
    levelData->prevStarCount = best;
    if (stars > best) {
        // Must come before AddCoin, so that the previous amount is the balance without this gain.
        Controller::CoinPig::SetPrevCoin(Data::CoinPig().coinPigData.m_saveData->coin);
        // Pays for the improvement alone: going from 1 star to 3 adds 5 * (3 - 1) = 10 coins.
        Controller::CoinPig::AddCoin(kCoinsPerStar * (stars - best));
        levelData->saveData->star = stars;
    }
    Controller::Music::ClearLevel(levelData->level);
    SetEnableAdsSplash(false);
    // Comes last so that the changes above are already made when progress is saved.
    SaveNotice::SaveProgress();
}

void SetEnableAdsSplash(bool isEnable) {
    LevelData* levelData = Data::Level().GetLevelData(Data::Ingame().level);
    if (!levelData) return;
    levelData->saveData->enableAdsSplash = isEnable;
    m_eventChangeEnableSplashAds.Notify();
}

bool IsEnableLevelInterAds() {
    int32_t& count = Data::Level().levelClearCount;
    count += 1;
    // The interval can shrink between calls. With a count of 4 and an interval that drops from 5
    // to 3, the next call returns true at once.
    if (count < GetLevelInterCount()) return false;
    count = 0;
    return true;
}

int32_t GetLevelInterCount() {
    if (IsComplete(100)) return 1;
    if (IsComplete(50)) return 2;
    if (IsComplete(30)) return 3;
    return 5;
}

}  // namespace Controller::Level
