/*
 * Gem changes go through one bounded addition, either straight into the balance or into the
 * pending amount that CheckPrevGem later moves across. CheckNewDate drives the daily systems: it
 * stores the new date first, then resets play time, daily free, daily bonus and shop. The consent
 * checks and SystemPause read stored flags and change no save data.
 */
#include "progression/ControllerUser.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/PrefStore.h"
#include "platform/Saturate.h"
#include "progression/ControllerDailyBonus.h"
#include "progression/ControllerDailyFree.h"
#include "progression/ControllerPlayTime.h"
#include "progression/ControllerShop.h"
#include "save/SaveRanges.h"
#include "services/NativeManager.h"
#include "shell/SoundFacade.h"
#include "tables/Data.h"

namespace Controller::User {

platform::SharedListenerList<> m_eventChangeGem{"m_eventChangeGem"};

namespace {

SaveUserData& UserSave() {
    return *Data::User().userData.saveData;
}
SaveLocalUserData& LocalSave() {
    return *Data::User().userData.saveLocalData;
}

constexpr std::array<std::string_view, 28> kEuCountries{
    "GR", "NL", "DK", "DE", "LV", "RO", "LU", "LT", "MT", "BE", "BG", "SE", "ES", "SK",
    "SI", "IE", "EE", "GB", "AT", "IT", "CZ", "HR", "CY", "PT", "PL", "FR", "FI", "HU"};

// Gem totals stay within what a save can hold.
int32_t AddGems(int32_t total, int32_t gem) {
    // The bounds also hold for spending: taking 50 from a balance of 30 leaves 0 rather than -20,
    // and a large grant stops at the maximum instead of overflowing.
    return platform::SaturatingAdd(total, gem, 0, Save::kMaxGem);
}

}  // namespace

void AddGem(int32_t gem) {
    UserSave().gem = AddGems(UserSave().gem, gem);
    m_eventChangeGem.Notify();
}

void AddPrevGem(int32_t gem) {
    // No notification, since the balance itself has not moved yet.
    UserSave().prevGem = AddGems(UserSave().prevGem, gem);
}

void CheckPrevGem() {
    SaveUserData& user = UserSave();
    user.gem = AddGems(user.gem, user.prevGem);
    // Cleared before the notification, so a listener never sees the same gems both in the balance
    // and pending. A second call adds 0 but still notifies.
    user.prevGem = 0;
    m_eventChangeGem.Notify();
}

void AddBall(int32_t count) {
    UserSave().additiveBall += count;
}

void ClearLevel() {
    UserSave().clearLevel += 1;
}

bool CheckNewDate() {
    SaveLocalUserData& local = LocalSave();
    const DateTime now = services::Clock::Now();
    // The stored date is a midnight, so this fires on the first check after each midnight. A
    // clock set back waits until it has passed that midnight + 24 h again.
    if (now.ticks - local.lastLoginDate.ticks < DateTime::TicksPerDay) return false;

    // Stores today's midnight rather than the old date plus a day, so three days away count as one
    // new day and not three in a row.
    local.lastLoginDate = now.Date();
    local.isShowBallSkinPopup = false;
    Data::User().playTime = 0;
    Controller::DailyFree::SetNewDate();
    Controller::PlayTime::SetNewDate();
    Controller::DailyBonus::SetNewDate();
    Controller::Shop::SetNewDate();
    return true;
}

services::Clock::TimeSpan GetRemainNextDay() {
    return services::Clock::UntilNextMidnight();
}

std::string GetStrRemainNextDay() {
    return services::Clock::FormatHms(GetRemainNextDay());
}

bool IsCheckKRTerm() {
    // Any value other than 0 counts as agreed and settles the question without asking the device
    // for its country.
    if (platform::PrefStore::GetInt("TermKR") != 0) return false;
    return NativeManager::GetCountryCode() == "KR";
}

bool IsCheckEUTerm() {
    if (platform::PrefStore::GetInt("TermEU") != 0) return false;
    const std::string country = NativeManager::GetCountryCode();
    return std::find(kEuCountries.begin(), kEuCountries.end(), country) != kEuCountries.end();
}

void SystemPause(bool isPause) {
    ISoundManager& sound = SoundFacade::Get();
    if (isPause) {
        sound.MuteBGM(true);
        sound.SetMuteSFX(true);
        return;
    }
    // Restoring goes by the settings, so a player who had turned the music off stays without it
    // after the advert. Pauses are not counted: one call with false ends them however many came
    // before.
    const SaveSetting& setting = *Data::Setting().settingData.saveData;
    sound.MuteBGM(!setting.EnableBGM);
    sound.SetMuteSFX(!setting.EnableSFX);
}

}  // namespace Controller::User
