#include "progression/ControllerReward.h"

#include "progression/ConstData.h"
#include "progression/ControllerUser.h"
#include "tables/Data.h"

namespace Controller::Reward {

platform::SharedListenerList<> m_eventChangeRewardClearCount{"m_eventChangeRewardClearCount"};

int32_t GetClearRewardProgress() {
    const SaveUserData& user = *Data::User().userData.saveData;
    return user.clearLevel - kClearCountPerReward * user.rewardClearLevel;
}

bool IsEnableClearReward() {
    return GetClearRewardProgress() >= kClearCountPerReward;
}

bool GetClearReward() {
    // Checked here as well as by the result screen: a second call for the same five clears
    // would pay twice and leave the progress negative.
    if (!IsEnableClearReward()) return false;
    Controller::User::AddPrevGem(ConstData::lvBonusGem);
    Data::User().userData.saveData->rewardClearLevel += 1;
    m_eventChangeRewardClearCount.Notify();
    return true;
}

}  // namespace Controller::Reward
