#pragma once
// In-round items and start items: unlocking by level, counts, pending grants, use and purchase.
//
// Gem contract: BuyItem does not check the balance. The screens buy only when the player's gems
// are at least the price (otherwise they open the gem shop instead).
#include <cstdint>

#include "platform/ListenerList.h"
#include "tables/ItemTypes.h"

struct ItemData;
struct StartItemData;

namespace Controller::Item {

extern platform::SharedListenerList<> m_eventChangeItemCount;  // an item or start item count changed

// Unlocks with the furthest open level: items and start items.
void CheckOpenItem();
// Items not COMPLETE: OPEN when lastOpenLevel is their open level, COMPLETE past it.
void CheckOpenItem(int32_t lastOpenLevel);
// Start items still CLOSE become OPEN once lastOpenLevel reaches their open level.
void CheckOpenStartItem(int32_t lastOpenLevel);

// count += count and notify (items also report the gain). Types and indices with no table row
// are ignored.
void AddItem(ITEM_TYPE type, int32_t count);
void AddItem(int32_t index, int32_t count);
void AddStartItem(START_ITEM_TYPE type, int32_t count);
void AddStartItem(int32_t index, int32_t count);

// Pending grants, shown by a reward screen before they count (no notification).
void AddPreItem(ITEM_TYPE type, int32_t count);
void AddPreItem(int32_t index, int32_t count);
void AddPreStartItem(START_ITEM_TYPE type, int32_t count);
void AddPreStartItem(int32_t index, int32_t count);
// Moves every pending grant into the counts (reward screens, start-up).
void CheckPrevItem();
void CheckPrevStartItem();

// Takes items when some are held (never below zero); notifies in any case.
void UseItem(ITEM_TYPE type, int32_t count);
void UseStartItem(START_ITEM_TYPE type, int32_t count);

// Spends the price (unchecked, see above) and adds one.
void BuyItem(const ItemData& itemData);
void BuyItem(const StartItemData& startItemData);

// Reward of an advert watched in the in-round item shop: one item, and the next such advert in
// ten minutes.
void AddIngameAdsItem(ITEM_TYPE type);

}  // namespace Controller::Item
