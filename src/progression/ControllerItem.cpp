/*
 * Changes the save records behind the item and start item tables: unlock state, held count and
 * pending count. The typed functions turn their enum into an index and call the indexed ones,
 * which find the row. Grants take one of two paths: AddItem raises the held count at once, while
 * AddPreItem parks an amount in prevAddCount that CheckPrevItem moves over later. Purchases and
 * advert rewards use the first path.
 */
#include "progression/ControllerItem.h"

#include <algorithm>
#include <string>

#include "progression/ControllerUser.h"
#include "services/AnalyticsManager.h"
#include "services/Clock.h"
#include "tables/Data.h"

namespace Controller::Item {

platform::SharedListenerList<> m_eventChangeItemCount{"m_eventChangeItemCount"};

namespace {

// Matches the row's index field, not its position in the table. The pointer leads to the table row
// itself, so callers write straight into its save record.
ItemData* FindItem(int32_t index) {
    for (ItemData& item : Data::Item().items)
        if (item.index == index) return &item;
    return nullptr;
}

StartItemData* FindStartItem(int32_t index) {
    for (StartItemData& item : Data::Item().startItems)
        if (item.index == index) return &item;
    return nullptr;
}

// The enum's value is the row's index, so an enum value with no matching row ends in a null
// lookup.
constexpr int32_t ToIndex(ITEM_TYPE type) {
    return static_cast<int32_t>(type);
}
constexpr int32_t ToIndex(START_ITEM_TYPE type) {
    return static_cast<int32_t>(type);
}

}  // namespace

void CheckOpenItem() {
    const LevelData* lastOpen = Data::Level().GetLastOpenLevelData();
    if (!lastOpen) return;
    CheckOpenItem(lastOpen->level);
    CheckOpenStartItem(lastOpen->level);
}

// For an open level of 10: a furthest level of 9 changes nothing, 10 gives OPEN and 11 gives
// COMPLETE. A jump from 9 to 11 skips OPEN.
void CheckOpenItem(int32_t lastOpenLevel) {
    for (ItemData& item : Data::Item().items) {
        SaveItem& save = *item.saveData;
        // COMPLETE is final, so a lower level passed later cannot take an item back to OPEN.
        if (save.state == LOCK_STATE::COMPLETE) continue;
        if (lastOpenLevel == item.openLevel)
            save.state = LOCK_STATE::OPEN;
        else if (lastOpenLevel > item.openLevel)
            save.state = LOCK_STATE::COMPLETE;
    }
}

void CheckOpenStartItem(int32_t lastOpenLevel) {
    for (StartItemData& item : Data::Item().startItems) {
        SaveStartItem& save = *item.saveData;
        // At or past the open level counts, so start items whose level was skipped are caught up
        // too. A state other than CLOSE is left as it is.
        if (save.state == LOCK_STATE::CLOSE && item.openLevel <= lastOpenLevel) save.state = LOCK_STATE::OPEN;
    }
}

void AddItem(int32_t index, int32_t count) {
    ItemData* item = FindItem(index);
    if (!item) return;
    item->saveData->count += count;
    AnalyticsManager::Instance().GetItem(item->type, count);
    m_eventChangeItemCount.Notify();
}

void AddItem(ITEM_TYPE type, int32_t count) {
    AddItem(ToIndex(type), count);
}

void AddStartItem(int32_t index, int32_t count) {
    StartItemData* item = FindStartItem(index);
    if (!item) return;
    item->saveData->count += count;
    m_eventChangeItemCount.Notify();
}

void AddStartItem(START_ITEM_TYPE type, int32_t count) {
    AddStartItem(ToIndex(type), count);
}

void AddPreItem(int32_t index, int32_t count) {
    if (ItemData* item = FindItem(index)) item->saveData->prevAddCount += count;
}

void AddPreItem(ITEM_TYPE type, int32_t count) {
    AddPreItem(ToIndex(type), count);
}

void AddPreStartItem(int32_t index, int32_t count) {
    if (StartItemData* item = FindStartItem(index)) item->saveData->prevAddCount += count;
}

void AddPreStartItem(START_ITEM_TYPE type, int32_t count) {
    AddPreStartItem(ToIndex(type), count);
}

void CheckPrevItem() {
    for (ItemData& item : Data::Item().items) {
        const int32_t pending = item.saveData->prevAddCount;
        if (pending == 0) continue;
        // AddItem also sends the gain to analytics and notifies, so a parked grant is reported
        // here and not when it was parked.
        AddItem(item.index, pending);
        item.saveData->prevAddCount = 0;
    }
}

void CheckPrevStartItem() {
    for (StartItemData& item : Data::Item().startItems) {
        const int32_t pending = item.saveData->prevAddCount;
        if (pending == 0) continue;
        AddStartItem(item.index, pending);
        item.saveData->prevAddCount = 0;
    }
}

void UseItem(ITEM_TYPE type, int32_t count) {
    if (ItemData* item = FindItem(ToIndex(type)); item && item->saveData->count > 0) {
        // Capped at the held count: with 2 held and 3 asked for, 2 are taken and 0 remain.
        item->saveData->count -= std::min(count, item->saveData->count);
        AnalyticsManager::Instance().UseItem(type, count);
    }
    m_eventChangeItemCount.Notify();
}

void UseStartItem(START_ITEM_TYPE type, int32_t count) {
    if (StartItemData* item = FindStartItem(ToIndex(type)); item && item->saveData->count > 0)
        item->saveData->count -= std::min(count, item->saveData->count);
    m_eventChangeItemCount.Notify();
}

void BuyItem(const ItemData& itemData) {
    Controller::User::AddGem(-itemData.price);
    AnalyticsManager::Instance().UseGem("item_" + std::to_string(itemData.index));
    AddItem(itemData.type, 1);
}

void BuyItem(const StartItemData& startItemData) {
    Controller::User::AddGem(-startItemData.price);
    AddStartItem(startItemData.type, 1);
}

void AddIngameAdsItem(ITEM_TYPE type) {
    // Stores the end of the wait, not its start: the current time plus 600 seconds.
    Data::User().userData.saveLocalData->ingameItemShopAdsTime = services::Clock::Now().AddSeconds(10 * 60);
    AddItem(type, 1);
}

}  // namespace Controller::Item
