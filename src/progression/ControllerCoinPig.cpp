#include "progression/ControllerCoinPig.h"

#include <algorithm>
#include <string>

#include "progression/ControllerUser.h"
#include "progression/RoundHalfEven.h"
#include "services/AnalyticsManager.h"
#include "services/Clock.h"
#include "tables/Data.h"

namespace Controller::CoinPig {

platform::SharedListenerList<> m_eventChangeCoinPig{"m_eventChangeCoinPig"};

namespace {

CoinPigData& Bank() {
    return Data::CoinPig().coinPigData;
}
SaveCoinPig& BankSave() {
    return *Bank().m_saveData;
}

}  // namespace

void SetCoinPigInfo() {
    auto& holder = Data::CoinPig();
    const CoinPigLevelData* row = holder.GetCoinPigLevelData(BankSave().index);
    if (!row) {
        if (holder.m_arrayCoinPigLevels.empty()) return;
        row = &holder.m_arrayCoinPigLevels.front();
        BankSave().index = row->index;
    }
    CoinPigData& bank = Bank();
    bank.level = row->level;
    bank.target_01 = row->target_01;
    bank.target_02 = row->target_02;
    bank.bonus = row->bonus;
}

void SetPrevCoin(int32_t prevCoin) {
    Bank().prevCoin = prevCoin;
}

void AddCoin(int32_t count) {
    CoinPigData& bank = Bank();
    SaveCoinPig& save = BankSave();
    const int32_t sum = save.coin + count;
    save.coin = std::min(sum, bank.target_02);
    Data::CoinPig().enableAlert = (bank.prevCoin < bank.target_01 && save.coin >= bank.target_01) ||
                                  (bank.prevCoin < bank.target_02 && sum >= bank.target_02);
    const DateTime now = services::Clock::Now();
    if (save.coin == bank.target_02 && save.deleteTime.ticks < now.ticks) {
        save.deleteTime = now.AddDays(1);
        save.isEnableShowFullPopup = true;
    }
    m_eventChangeCoinPig.Notify();
}

void CheckDeleteTime() {
    CoinPigData& bank = Bank();
    SaveCoinPig& save = BankSave();
    if (save.coin != bank.target_02 || save.deleteTime.ticks > services::Clock::Now().ticks) return;
    save.coin = 0;
    bank.prevCoin = 0;
    m_eventChangeCoinPig.Notify();
}

bool EnableReward() {
    return BankSave().coin >= Bank().target_01;
}

bool GetReward() {
    if (!EnableReward()) return false;
    CoinPigData& bank = Bank();
    const int32_t coin = BankSave().coin;
    const int32_t paid = coin >= bank.target_02   ? bank.target_02
                         : coin >= bank.target_01 ? bank.target_01
                                                  : 0;
    // The bonus of the row being broken (the one the screen shows), not of the row that follows.
    const float bonus = bank.bonus;

    AddIndex();
    // The expiry belonged to the fill just paid out. Left standing, a bank filled again before
    // that moment would neither start its own day nor show the full popup, and would empty
    // early at the old moment.
    BankSave().deleteTime = DateTime::MinValue();
    AddCoin(-paid);  // capped by the new row's capacity; a bank still full starts a new day
    SetPrevCoin(BankSave().coin);
    const int32_t gems = paid + RoundHalfEven(bonus * static_cast<float>(paid) / 100.f);
    Controller::User::AddPrevGem(gems);
    Data::CoinPig().coinReward = gems;
    const std::string value = std::to_string(gems);
    AnalyticsManager::Instance().GetGem("piggybank_" + value, value);
    return true;
}

void AddIndex() {
    auto& levels = Data::CoinPig().m_arrayCoinPigLevels;
    if (!levels.empty()) BankSave().index = std::min(BankSave().index + 1, levels.back().index);
    SetCoinPigInfo();
    m_eventChangeCoinPig.Notify();
}

}  // namespace Controller::CoinPig
