#pragma once
// The shop's side of the economy: ball skins (all owned, one selected) and the advert gem
// rewards with their cool-downs. The advert reward counts live in memory (Data::User()); after a
// restart they refill only once the saved cool-down has passed.
#include <cstdint>

#include "platform/ListenerList.h"

namespace Controller::Shop {

extern platform::SharedListenerList<> m_eventChangeBall;                // the selected ball changed
extern platform::SharedListenerList<> m_eventChangeShopAdsRewardCount;  // shop advert count or free gems
extern platform::SharedListenerList<> m_eventChangeNewBallAlert;        // ball ownership or new marker

inline constexpr int32_t kAdsRewardCountPerPeriod = 3;

// Every ball becomes owned; notifies when any changed.
void CheckOpenBall();
// Keeps exactly one ball selected: the first selected one, else the first owned one.
void CheckGetAndSelect();
// Selects the owned ball with that index (and no other); notifies. An index that names no owned
// ball changes nothing, so a ball always stays selected.
void SelectBall(int32_t index);
// Clears every new-ball marker; notifies.
void ShowNewOpenBall();

// The shop's gem slot: three advert rewards, then a one-hour cool-down.
void CheckAdsRewardTime();
// One advert reward taken (only while some are left); the last one starts the cool-down.
void ShowAdsReward();
// The same for the gem-reward popup, without notification.
void CheckPopupAdsRewardTime();
void ShowPopupAdsReward();

// The shop's daily free gems can be taken.
void SetFreeGem(bool isEnable);
// Day change: the daily free gems are available again.
void SetNewDate();

}  // namespace Controller::Shop
