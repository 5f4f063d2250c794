#pragma once
// The operations on the round state (Data::Ingame()). They are the only writers of most of its
// fields and notify the listener lists below; listeners take no argument and read the state.
// SetBlockData and CreateBigBrickData, the map conversion, are in tables/BlockData.h.
#include <cstdint>
#include <vector>

#include "platform/ListenerList.h"
#include "tables/BlockData.h"
#include "tables/IngameData.h"

namespace Controller::Ingame {

extern platform::SharedListenerList<> m_eventChangeGameState;
extern platform::SharedListenerList<> m_eventChangeScore;
extern platform::SharedListenerList<> m_eventChangeGemCount;
extern platform::SharedListenerList<> m_eventChangeFreeItem;
extern platform::SharedListenerList<> m_eventChangeSplash;
extern platform::SharedListenerList<> m_eventChangeGuardBrick;
extern platform::SharedListenerList<> m_eventChangeStartItem;

// The level to play, at most the last level of the level table (the lower end is not checked).
// The next round is a level round.
void SetLevel(int32_t level);
// The next round is a classic round whose rows come from `seed`.
void SetClassic(uint64_t seed);
// Columns of a classic field (the levels' width).
inline constexpr int32_t kClassicColumns = 11;

// Prepares the round for `level`: loads its map into the column queues, the empty grid and the
// mission list, sets the field size, the free item, the star thresholds, and resets score, ball
// bonuses, guard bricks, splash, gem count and continues. Leaves roundGem, the previous splash
// energy, the chosen start items, the state, the level and the random angles as they are.
// The caller changes to the game scene afterwards. When the level has no record or its map
// cannot be loaded (both logged), nothing changes and false is returned: no round may start.
// A classic round (SetClassic) is prepared instead by InitClassicData.
bool InitData();
// Prepares a classic round: an 11-column field that is empty but for the first row at the top
// (turn 1), the kinds met in the levels reached so far, no free item, no stars and no start
// items; score, ball bonuses, guard bricks, splash, gems and the continue are reset as for a level.
void InitClassicData();
// Classic rounds start at this turn (1, the game's; later for a developer's look at a late round:
// the field then holds the rows of its last kClassicStartRowsShown turns and the balls of all).
void SetClassicStartTurn(int32_t turn);
inline constexpr int32_t kClassicStartRowsShown = 6;
// The classic round's next row goes into the column queues of the free top cells (the turn
// advance then lets it enter); its bricks join the mission list.
void AddClassicRow(const std::vector<bool>& freeTopColumns);
// Books the end of a classic round once (Controller::Classic::FinishRound); nothing for a level
// round or a round already booked.
void FinishClassic();

// Sets the state and tells m_eventChangeGameState. The playing round's GameManager is its one
// caller (the round's entry actions follow the listeners); everything else asks the manager.
void ChangeState(GAME_STATE state);

void SetScore(int32_t score);
void AddScore(int32_t score);

void SetAddBallWithItem(bool isEnable);
void SetAddBallWithAds(bool isEnable);
void SetBuffBall(int32_t count);
void AddBuffBall(int32_t count);  // negative when an undo puts add-ball tiles back

// Chooses (adds once) or drops a start item for the round; notifies in every case.
void SetFirstUseItem(START_ITEM_TYPE type, bool isEnable);
// Takes one of every chosen start item from the inventory, then empties the choice.
void UseStartItem();
void RemoveStartItem();

// Uses the level's free item once; nothing unless it is free for one more use (ENABLE_FREE) and
// of this type. An INFINITE_FREE item stays free for the whole round.
void UseFreeItem(ITEM_TYPE type);

void SetPrevSplashEnergy();
void SetSplashEnergy(int32_t count);
// One more point of energy, at most ConstData::splashEnergyMaxCount; ends the level's advert
// splash offer. Notifies even when the energy was full.
void AddSplashEnergy();
// With isAds: the splash bought with an advert (enabling uses up the level's offer). Without:
// enabling spends full energy; anything else switches the splash off. Notifies.
void SetSplash(bool isEnable, bool isAds);

void SetGuardBrick(bool isActive);

void SetGemCount(int32_t count);
void AddGemCount(int32_t count);
void SetRoundGem(int32_t count);
void AddRoundGem(int32_t count);

void InitContinueCount();
// Counts a continue: the advert one, or one more bought with gems. A classic round has one
// continue in all, so either kind uses up both.
void Continue(bool isAds);
// Whether a lost round may still be continued: the advert continue is left or fewer than five
// gem continues were bought (a classic round: no continue was taken yet).
bool IsEnableContinue();
// Gem price of the next gem continue (0 when none is left).
int32_t GetContinueGemPrice();

// One extra ball per 15 levels: the highest cleared level's number / 15 (0 with none cleared).
int32_t GetAddballCountByClearLevel();

// The star thresholds from the mission list: the k-th breakable brick scores 10 k, and the
// second and third stars need 5 and 10 per cent of that total.
void SetScoreStarPoint();
// The item introduced on this level is lent for free (once, or without limit for the round).
void SetFreeItemState();

}  // namespace Controller::Ingame
