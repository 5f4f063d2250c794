#pragma once
// The piggy bank: coins saved from stars (five per star over a level's best), broken into gems
// once the first target is reached. A full bank empties one day after it filled unless broken.
#include <cstdint>

#include "platform/ListenerList.h"

namespace Controller::CoinPig {

extern platform::SharedListenerList<> m_eventChangeCoinPig;

// Copies the current level row (the saved index, else the first row) into the bank's data.
void SetCoinPigInfo();
// The coin count before an addition (fill animation, alert rule).
void SetPrevCoin(int32_t prevCoin);
// Adds coins (negative to take), capped at the bank's capacity. Reaching a target raises the
// alert; filling the bank starts its one-day expiry. Notifies.
void AddCoin(int32_t count);
// At start-up: a full bank whose expiry has passed is emptied.
void CheckDeleteTime();
// The bank can be broken: the first target is reached.
bool EnableReward();
// Breaks the bank when EnableReward(): pays the highest target reached plus the row's bonus as
// pending gems (Data::CoinPig().coinReward), keeps the remaining coins and moves to the next row.
// The paid-out fill's expiry ends with it, so the next fill gets a day of its own. Returns false
// (and changes nothing) when the bank cannot be broken.
bool GetReward();
// The next level row, up to the last one; notifies.
void AddIndex();

}  // namespace Controller::CoinPig
