#pragma once
// Every number of the game's economy that lives in data: prices, opening levels, reward
// schedules, ball skins, music tracks, pass milestones, piggy-bank tiers, achievements and the
// hard-level rhythm. The table files are written from here and from nowhere else; docs/economy.md
// explains the reasoning. Amounts that the game fixes in code (advert gems, pass gems, the
// level-clear bonus, continue and replay prices) are repeated at the bottom for the summary only.
#include <array>

#include "Enums.h"

namespace tablegen::economy {

inline constexpr int kLevelCount = 1000;

// In-round items. Each opens on its own early level, which lends it for free (once, or without
// limit with infiniteGuide) so the player meets it in a tutorial before paying for it.
struct ItemSpec {
    ITEM_TYPE type;
    const char* nameKey;
    const char* explainKey;
    int startCount;  // what a new player holds
    int price;       // gems for one
    int openLevel;
    bool infiniteGuide;
    const char* englishName;
    const char* englishExplain;
};
inline constexpr std::array<ItemSpec, 4> kItems{{
    {ITEM_TYPE::REDUCE_HP, "item_name_reduce_hp", "item_explain_reduce_hp", 1, 120, 7, false, "Halve",
     "Halves the hit points of every brick on the field. Bricks with 5 or fewer break at once."},
    {ITEM_TYPE::ADD_BALL, "item_name_add_ball", "item_explain_add_ball", 1, 90, 4, true, "+50 Balls",
     "Adds 50 balls to this turn's volley."},
    {ITEM_TYPE::REMOVE_LASTLINE, "item_name_remove_lastline", "item_explain_remove_lastline", 1, 150, 12,
     false, "Line Sweep", "A laser sweeps away the lowest line of bricks, whatever their hit points."},
    {ITEM_TYPE::GUADIAN_BRICK, "item_name_guardian_brick", "item_explain_guardian_brick", 1, 80, 18, true,
     "Guard Wall", "Raises a wall on the far half of the floor for one turn; balls bounce back up from it."},
}};

// Start items, chosen in the ready popup before a level.
struct StartItemSpec {
    START_ITEM_TYPE type;
    const char* nameKey;
    const char* explainKey;
    int startCount;
    int price;
    int openLevel;
    const char* englishName;
    const char* englishExplain;
};
inline constexpr std::array<StartItemSpec, 3> kStartItems{{
    {START_ITEM_TYPE::LASER, "startitem_name_laser", "startitem_explain_laser", 1, 80, 9, "Cross Laser",
     "Places two cross lasers on the field before the first turn."},
    {START_ITEM_TYPE::ROCKET, "startitem_name_rocket", "startitem_explain_rocket", 1, 120, 15, "Rockets",
     "Loads up to five bricks with missiles that fire when the bricks break."},
    {START_ITEM_TYPE::SPLASH, "startitem_name_splash", "startitem_explain_splash", 1, 100, 22, "Splash Balls",
     "Places two splash tiles on the field: balls passing them damage the bricks around every brick they "
     "hit."},
}};

// Ball skins: size 1 small, 2 medium, 3 large. A larger ball finds fewer gaps between bricks, so
// larger and rarer skins bring a few extra balls; every skin is owned, none is sold.
struct BallSpec {
    int size;
    int extraBalls;
};
inline constexpr std::array<BallSpec, 15> kBalls{{
    {1, 0},
    {1, 0},
    {1, 1},
    {1, 1},
    {1, 2},
    {2, 2},
    {2, 2},
    {2, 3},
    {2, 3},
    {2, 4},
    {3, 4},
    {3, 4},
    {3, 5},
    {3, 5},
    {3, 6},
}};

// Music tracks, one per SOUND_BGM_TYPE value in that order; the first is owned from the start.
struct MusicSpec {
    int requiredLevel;
    int gems;
};
inline constexpr std::array<MusicSpec, kBgmTrackCount> kMusic{
    {{0, 0}, {20, 300}, {60, 600}, {150, 1000}, {300, 1500}}};

// Pass milestones: dense early (a reward every five levels while the player learns the game),
// sparser later. Each segment writes levels first, first + step, ... up to last.
struct PassSegment {
    int first;
    int last;
    int step;
};
inline constexpr std::array<PassSegment, 3> kPassSegments{{{5, 100, 5}, {110, 500, 10}, {520, 1000, 20}}};

// Play-time rewards: minutes played today and the gems for reaching them.
struct PlayTimeSpec {
    int minutes;
    int gems;
};
inline constexpr std::array<PlayTimeSpec, 5> kPlayTime{{{5, 5}, {10, 10}, {20, 15}, {30, 20}, {60, 30}}};

// The seven-day daily bonus: gems on even days, a start item on odd days, a big day seven.
struct DailyBonusSpec {
    REWARD_TYPE type;
    int itemIndex;  // START_ITEM_TYPE value for STARTITEM rows; 0 for gems
    int count;
};
inline constexpr std::array<DailyBonusSpec, 7> kDailyBonus{{
    {REWARD_TYPE::GEM, 0, 30},
    {REWARD_TYPE::STARTITEM, Num(START_ITEM_TYPE::LASER), 1},
    {REWARD_TYPE::GEM, 0, 50},
    {REWARD_TYPE::STARTITEM, Num(START_ITEM_TYPE::ROCKET), 1},
    {REWARD_TYPE::GEM, 0, 80},
    {REWARD_TYPE::STARTITEM, Num(START_ITEM_TYPE::SPLASH), 1},
    {REWARD_TYPE::GEM, 0, 150},
}};

// The three advert-paid daily free rewards, in the order they are taken.
inline constexpr std::array<int, 3> kDailyFreeGems{{20, 30, 50}};

// Piggy-bank tiers: coins (5 per star gained) needed for the first and the full payout, and the
// bonus per cent paid on top. Each break moves to the next tier; the last tier repeats.
struct PiggySpec {
    int minCount;
    int maxCount;
    int bonusPercent;
};
inline constexpr std::array<PiggySpec, 10> kPiggyBank{{
    {60, 150, 0},
    {90, 225, 5},
    {120, 300, 5},
    {150, 375, 10},
    {180, 450, 10},
    {210, 525, 15},
    {240, 600, 15},
    {270, 675, 20},
    {300, 750, 20},
    {360, 900, 25},
}};

// Levels whose first clear unlocks a game-service achievement.
inline constexpr std::array<int, 14> kAchievementLevels{
    {10, 25, 50, 100, 150, 200, 300, 400, 500, 600, 700, 800, 900, 1000}};

// Hard levels: every tenth level closes its block of ten with a test; past level 100 the middle
// level of a block (…5) may be hard too, more often the further the player gets.
inline constexpr int kHardEvery = 10;
inline constexpr int kHardMidFromLevel = 100;
inline constexpr int kHardMidPercentAtStart = 10;
inline constexpr int kHardMidPercentAtEnd = 50;

// Amounts fixed in the game's code, used here only to print the summary.
inline constexpr int kLvBonusGem = 20;  // per five first clears
inline constexpr int kLvBonusEvery = 5;
inline constexpr int kPassFreeGem = 10;
inline constexpr int kPassPayGem = 100;
inline constexpr int kAdsGemCount = 50;  // every advert gem reward and the shop's daily free gems
inline constexpr int kCoinsPerStar = 5;
inline constexpr int kReplayTurnPrice = 100;
inline constexpr std::array<int, 5> kContinuePrices{{200, 300, 400, 500, 1000}};
inline constexpr int kItemBundlePrice = 1000;  // five of each in-round item

}  // namespace tablegen::economy
