/*
 * Ball ownership and selection live in each ball's save record, while the advert rewards combine a
 * count in memory with a deadline in the local save. Taking a reward lowers the count, reaching 0
 * stores the deadline, and the matching check function refills the count once that time has
 * passed. CheckGetAndSelect can only fall back on owned balls, so CheckOpenBall has to run before
 * it on a save that owns none.
 */
#include "progression/ControllerShop.h"

#include "platform/Log.h"
#include "services/Clock.h"
#include "tables/Data.h"

namespace Controller::Shop {

platform::SharedListenerList<> m_eventChangeBall{"m_eventChangeBall"};
platform::SharedListenerList<> m_eventChangeShopAdsRewardCount{"m_eventChangeShopAdsRewardCount"};
platform::SharedListenerList<> m_eventChangeNewBallAlert{"m_eventChangeNewBallAlert"};

namespace {

SaveLocalUserData& LocalSave() {
    return *Data::User().userData.saveLocalData;
}

constexpr double kAdsCoolDownSeconds = 60 * 60;

}  // namespace

void CheckOpenBall() {
    bool changed = false;
    for (BallData& ball : Data::Ball().ballDatas) {
        if (ball.saveData->state == BALL_STATE::GET) continue;
        // This raises ownership only; the new-ball markers are left as they are.
        ball.saveData->state = BALL_STATE::GET;
        changed = true;
    }
    if (changed) m_eventChangeNewBallAlert.Notify();
}

void CheckGetAndSelect() {
    bool found = false;
    for (BallData& ball : Data::Ball().ballDatas) {
        if (!ball.saveData->isSelect) continue;
        // With balls 2 and 5 both marked, 2 keeps the selection and 5 loses it. Table order
        // decides, and no event is sent.
        if (found) ball.saveData->isSelect = false;
        found = true;
    }
    if (found) return;
    for (BallData& ball : Data::Ball().ballDatas) {
        if (ball.saveData->state != BALL_STATE::GET) continue;
        ball.saveData->isSelect = true;
        return;
    }
}

void SelectBall(int32_t index) {
    BallData* chosen = Data::Ball().GetBallData(index);
    // Checked before anything is cleared, because the loop below removes the old selection and a
    // late refusal would leave no ball selected.
    if (!chosen || chosen->saveData->state != BALL_STATE::GET) {
        platform::Log::Warning(
            platform::Log::Format("SelectBall: no owned ball {0}", {std::to_string(index)}));
        return;
    }
    for (BallData& ball : Data::Ball().ballDatas) ball.saveData->isSelect = false;
    chosen->saveData->isSelect = true;
    m_eventChangeBall.Notify();
}

void ShowNewOpenBall() {
    for (BallData& ball : Data::Ball().ballDatas) ball.isNewOpenBall = false;
    // The overall marker is separate from the per-ball ones, so both have to be cleared.
    Data::Ball().isNewOpenBall = false;
    m_eventChangeNewBallAlert.Notify();
}

void CheckAdsRewardTime() {
    // The refill needs a time strictly later than the stored one: a last reward taken at 14:00
    // stores 15:00, and the count returns to 3 just after that.
    if (services::Clock::Now().ticks <= LocalSave().shopAdsRewardTime.ticks) return;
    Data::User().shopAdsRewardCount = kAdsRewardCountPerPeriod;
    m_eventChangeShopAdsRewardCount.Notify();
}

void ShowAdsReward() {
    int32_t& count = Data::User().shopAdsRewardCount;
    if (count <= 0) return;
    count -= 1;
    // The hour runs from the last reward taken, not from the first of the three.
    if (count == 0) LocalSave().shopAdsRewardTime = services::Clock::Now().AddSeconds(kAdsCoolDownSeconds);
    m_eventChangeShopAdsRewardCount.Notify();
}

void CheckPopupAdsRewardTime() {
    if (services::Clock::Now().ticks <= LocalSave().shopPopupAdsRewardTime.ticks) return;
    Data::User().shopPopupAdsRewardCount = kAdsRewardCountPerPeriod;
}

void ShowPopupAdsReward() {
    int32_t& count = Data::User().shopPopupAdsRewardCount;
    if (count <= 0) return;
    count -= 1;
    if (count == 0)
        LocalSave().shopPopupAdsRewardTime = services::Clock::Now().AddSeconds(kAdsCoolDownSeconds);
}

void SetFreeGem(bool isEnable) {
    LocalSave().isEnableFreeGem = isEnable;
    // Sent even when the flag already had this value.
    m_eventChangeShopAdsRewardCount.Notify();
}

void SetNewDate() {
    SetFreeGem(true);
}

}  // namespace Controller::Shop
