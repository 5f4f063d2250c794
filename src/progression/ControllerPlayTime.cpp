/*
 * Turns accumulated play time into gem rewards. A row goes from WAIT to ENABLE_REWARD when its
 * time is reached, and to COMPLETE when collected. Once the whole table is COMPLETE, time and rows
 * start over.
 */
#include "progression/ControllerPlayTime.h"

#include "progression/ControllerUser.h"
#include "tables/Data.h"

namespace Controller::PlayTime {

platform::SharedListenerList<> m_eventChangePlayTime{"m_eventChangePlayTime"};

void AddPlayTime(float time) {
    Data::User().playTime += time;
    CheckEnableReward();
}

void CheckEnableReward() {
    const float playTime = Data::User().playTime;
    for (PlayTimeData& row : Data::PlayTime().playTimeDatas) {
        if (row.saveData->state != REWARD_STATE::WAIT) continue;
        // completeTime is in minutes and playTime in seconds: a value of 5 needs 300 seconds, and
        // exactly 300 is enough.
        if (static_cast<float>(row.completeTime) * 60.f > playTime) continue;
        row.saveData->state = REWARD_STATE::ENABLE_REWARD;
        m_eventChangePlayTime.Notify();
    }
}

namespace {

bool IsEveryRowComplete() {
    const auto& rows = Data::PlayTime().playTimeDatas;
    // An empty table counts as not complete, so it does not start a new cycle.
    if (rows.empty()) return false;
    for (const PlayTimeData& row : rows)
        if (row.saveData->state != REWARD_STATE::COMPLETE) return false;
    return true;
}

}  // namespace

void GetPlayTimeReward(int32_t index) {
    PlayTimeData* row = Data::PlayTime().GetPlayTimeData(index);
    if (row && row->saveData->state == REWARD_STATE::ENABLE_REWARD) {
        row->saveData->state = REWARD_STATE::COMPLETE;
        Controller::User::AddPrevGem(row->reward);
        m_eventChangePlayTime.Notify();
    }
    // The next cycle starts only when every row is collected: a row collected out of order
    // must not reset the earlier rows the player has earned but not yet taken.
    if (IsEveryRowComplete()) SetNewDate();
}

void SetNewDate() {
    // Zeroed before the rows return to WAIT, since a listener calling CheckEnableReward during the
    // loop could otherwise enable them again from the old time.
    Data::User().playTime = 0;
    for (PlayTimeData& row : Data::PlayTime().playTimeDatas) {
        row.saveData->state = REWARD_STATE::WAIT;
        m_eventChangePlayTime.Notify();
    }
}

bool IsAnyEnableReward() {
    for (const PlayTimeData& row : Data::PlayTime().playTimeDatas)
        if (row.saveData->state == REWARD_STATE::ENABLE_REWARD) return true;
    return false;
}

}  // namespace Controller::PlayTime
