/*
 * Hands out the day's free gems row by row, with the saved rewardCount serving both as the number
 * taken and as the next row's key until SetNewDate zeroes it.
 */
#include "progression/ControllerDailyFree.h"

#include "progression/ControllerUser.h"
#include "tables/Data.h"

namespace Controller::DailyFree {

platform::SharedListenerList<> m_eventChangeDailyFree{"m_eventChangeDailyFree"};

void SetNewDate() {
    Data::DailyFree().dailyFreeData.saveData->rewardCount = 0;
    SetDailyFreeAlert(true);
}

void SetDailyFreeAlert(bool isActive) {
    Data::DailyFree().enableAlert = isActive;
    m_eventChangeDailyFree.Notify();
}

void GetReward() {
    auto& holder = Data::DailyFree();
    SaveDailyFree& save = *holder.dailyFreeData.saveData;
    const DailyFreeRewardData* row = holder.GetDailyFreeRewardData(save.rewardCount);
    if (!row) return;  // every reward of the day is taken
    holder.currentReward = row->rewardCount;
    Controller::User::AddPrevGem(row->rewardCount);
    // Raised only after the grant, so the next call looks up the following row.
    save.rewardCount += 1;
    m_eventChangeDailyFree.Notify();
}

}  // namespace Controller::DailyFree
