/*
 * Grants a milestone's gems on two independent tracks, each with its own saved flag. They are
 * booked as pending gems, not added to the balance here.
 */
#include "progression/ControllerPass.h"

#include "progression/ConstData.h"
#include "progression/ControllerUser.h"
#include "tables/Data.h"

namespace Controller::Pass {

platform::SharedListenerList<> m_eventChangePass{"m_eventChangePass"};

bool GetReward(PassData& passData, bool isFree) {
    const LevelData* lastClear = Data::Level().GetLastClearLevelData();
    if (!lastClear || lastClear->level < passData.level) return false;
    bool& collected = isFree ? passData.saveData->getFree : passData.saveData->getPremium;
    if (collected) return false;
    // Set before the gems and the notification, so a listener that asks again is refused.
    collected = true;
    Controller::User::AddPrevGem(isFree ? ConstData::passFreeGem : ConstData::passPayGem);
    m_eventChangePass.Notify();
    return true;
}

bool GetReward(int32_t index, bool isFree) {
    PassData* passData = Data::Pass().GetPassData(index);
    return passData && GetReward(*passData, isFree);
}

}  // namespace Controller::Pass
