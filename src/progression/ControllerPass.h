#pragma once
// The pass: per level milestone, gems on a free and on a premium track, each collected once the
// player has cleared that level. Both tracks are open to every player.
#include <cstdint>

#include "platform/ListenerList.h"

struct PassData;

namespace Controller::Pass {

extern platform::SharedListenerList<> m_eventChangePass;

// Collects the row's free (isFree) or premium track as pending gems when it is not collected
// yet and its level is reached; notifies then. True when something was granted.
bool GetReward(PassData& passData, bool isFree);
bool GetReward(int32_t index, bool isFree);

}  // namespace Controller::Pass
