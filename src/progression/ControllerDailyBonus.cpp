/*
 * Grants the daily bonus row at the saved position as pending gems or start items, with SetNewDate
 * opening the day's bonus and GetReard using it up.
 */
#include "progression/ControllerDailyBonus.h"

#include "platform/Log.h"
#include "progression/ControllerItem.h"
#include "progression/ControllerUser.h"
#include "tables/Data.h"

namespace Controller::DailyBonus {

platform::SharedListenerList<> m_eventChangeDailyBonus{"m_eventChangeDailyBonus"};

void SetNewDate() {
    Data::DailyBonus().dailyBonusData.saveData->enableReward = true;
    m_eventChangeDailyBonus.Notify();
}

void GetReard() {
    // enableReward is not tested here, so the caller must check it before granting.
    auto& holder = Data::DailyBonus();
    SaveDailyBonus& save = *holder.dailyBonusData.saveData;
    const DailyBonusRewardData* reward = holder.GetDailyBonusReward(save.nextReward);
    if (!reward) {
        // A saved position past the end of the table (the table became shorter): the cycle
        // starts over rather than granting nothing.
        platform::Log::Warning(platform::Log::Format(
            "Daily bonus row {0} not in the table; starting from row 0", {std::to_string(save.nextReward)}));
        save.nextReward = 0;
        reward = holder.GetDailyBonusReward(0);
        if (!reward) return;
    }
    if (reward->type == REWARD_TYPE::GEM)
        Controller::User::AddPrevGem(reward->count);
    else
        Controller::Item::AddPreStartItem(reward->rewardIndex, reward->count);

    save.enableReward = false;
    save.nextReward += 1;
    // The position wraps as soon as it passes the last row: in a table of rows 0 to 6, collecting
    // row 6 stores 0.
    if (!holder.GetDailyBonusReward(save.nextReward)) save.nextReward = 0;
}

}  // namespace Controller::DailyBonus
