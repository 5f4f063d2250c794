// Figures derived from the economy constants, printed by `tablegen --summary` for docs/economy.md.
#include <sstream>

#include "Economy.h"
#include "Tables.h"

namespace tablegen {

// Works each figure out from the constant tables and appends it to one stream. Totals are held in
// int, so averages and percentages lose their fraction. The order of the piggy bank and play time
// tables matters, as their last entries have a special role.
std::string EconomySummary() {
    using namespace economy;
    std::ostringstream out;

    int passRows = 0;
    // Both ends of a segment count, hence the + 1: first 5, last 50, step 5 gives 45 / 5 + 1 = 10
    // rows.
    for (const auto& s : kPassSegments) passRows += (s.last - s.first) / s.step + 1;
    int passFree = passRows * kPassFreeGem, passPremium = passRows * kPassPayGem;
    // The division comes first on purpose, so that only completed intervals pay: 1000 levels with
    // a bonus every 30 would give 33 bonuses.
    int clearBonus = kLevelCount / kLvBonusEvery * kLvBonusGem;
    out << "Over the 1000 levels (one-off):\n";
    out << "  pass: " << passRows << " rows, " << passFree << " free + " << passPremium
        << " premium = " << passFree + passPremium << " gems\n";
    out << "  level-clear bonus: " << clearBonus << " gems\n";

    int maxCoins = kLevelCount * 3 * kCoinsPerStar;
    // Breaking every tier at its full target, the last tier repeated for the rest of the coins.
    int coins = maxCoins, piggyGems = 0;
    // Ends once the coins left cannot fill the current tier; that remainder earns nothing. With
    // targets 100 and 200, 550 coins pay for 100, 200 and 200, leaving 50. Each target must be
    // above zero or the loop would not end.
    for (size_t tier = 0; coins >= kPiggyBank[tier].maxCount;) {
        const auto& t = kPiggyBank[tier];
        coins -= t.maxCount;
        // Multiplying before dividing keeps the percentage from truncating to zero: 150 at 20
        // percent adds 30.
        piggyGems += t.maxCount + t.maxCount * t.bonusPercent / 100;
        if (tier + 1 < kPiggyBank.size()) ++tier;
    }
    out << "  piggy bank: at most " << maxCoins << " coins (three stars everywhere), about " << piggyGems
        << " gems when broken full\n";

    int bonusGems = 0, bonusStartItems = 0;
    // The conditional selects which total receives the count; every type other than GEM lands in
    // the start items.
    for (const auto& d : kDailyBonus) (d.type == REWARD_TYPE::GEM ? bonusGems : bonusStartItems) += d.count;
    int freeGems = 0;
    for (int g : kDailyFreeGems) freeGems += g;
    int playGems = 0;
    for (const auto& p : kPlayTime) playGems += p.gems;
    out << "Per day / per session:\n";
    out << "  daily bonus: " << bonusGems << " gems and " << bonusStartItems << " start items per "
        << kDailyBonus.size() << "-day cycle (" << bonusGems / int(kDailyBonus.size()) << " gems a day)\n";
    out << "  daily free rewards (3 adverts): " << freeGems << " gems a day\n";
    out << "  shop free gems: " << kAdsGemCount << " a day; shop adverts 3 x " << kAdsGemCount
        << " + reward popup " << kAdsGemCount << " per hour\n";
    // The last entry's minutes stand for the whole cycle, so the table must end with its latest
    // reward.
    out << "  play time: " << playGems << " gems per " << kPlayTime.back().minutes << "-minute cycle\n";

    out << "Prices:\n";
    for (const auto& i : kItems)
        out << "  item " << i.englishName << ": " << i.price << " (opens at level " << i.openLevel << ")\n";
    for (const auto& i : kStartItems)
        out << "  start item " << i.englishName << ": " << i.price << " (opens at level " << i.openLevel
            << ")\n";
    int itemSum = 0;
    for (const auto& i : kItems) itemSum += i.price;
    out << "  item bundle: " << kItemBundlePrice << " for five of each (" << 5 * itemSum
        << " bought singly)\n";
    int musicSum = 0;
    for (const auto& m : kMusic) musicSum += m.gems;
    out << "  all music tracks: " << musicSum << "\n";
    out << "  continues: ";
    for (size_t i = 0; i < kContinuePrices.size(); ++i) out << (i ? ", " : "") << kContinuePrices[i];
    out << "; replay a turn: " << kReplayTurnPrice << "\n";

    int hard = 0, hardFirst100 = 0;
    // Levels are numbered from 1, so the bound is inclusive.
    for (int lv = 1; lv <= kLevelCount; ++lv) {
        if (!IsHardLevel(lv)) continue;
        ++hard;
        if (lv <= 100) ++hardFirst100;
    }
    out << "Levels: " << hard << " hard of " << kLevelCount << " (" << hardFirst100 << " in the first 100)\n";
    return out.str();
}

}  // namespace tablegen
