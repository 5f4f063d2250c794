#pragma once
// The brick field of a round: the grid of visible cells over the column queues of the level, the
// scene objects of its tiles, the turn advance, the damage model (hits, breaks and brick events),
// the guard bricks and the field's side of items and buff tiles.
//
// Grid and records live in the round state (Data::Ingame(): m_arrayTiles [column][row], the
// column queues, the mission list and the undo lists); their rules are BrickGrid's (m_grid), and
// this behaviour calls them and keeps the scene objects in step. Cell (x, y) is anchored at (0.65 x, 0.65 y)
// under m_transRootBlock, the middle of the cell's bottom edge; row 0 is the bottom (death) row.
//
// Everything runs on the frame loop. A hit and all it causes (splash, lightning, breaks, events,
// chained blasts) runs synchronously inside one call; only missiles act later, when their flight
// ends. Broken bricks' scene objects are hidden at once and destroyed together at the next turn
// advance, so an undo can still find them and nothing is destroyed in the middle of a volley.
//
// Where the source files split: GameBrickManager.cpp grid, placement, opening drop, turn advance,
// undo and guard bricks; GameBrickDamage.cpp hits, breaks, brick events; GameBrickItems.cpp the
// items, start items and line removals; GameBrickBuffs.cpp the field's share of the buff tiles.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "field/BrickGrid.h"
#include "field/FieldPoint.h"
#include "platform/Behaviour.h"
#include "platform/Lifetime.h"
#include "platform/MathTypes.h"
#include "platform/Routine.h"
#include "tables/BuffType.h"
#include "tables/ItemTypes.h"
#include "tables/TileData.h"

namespace platform {
class Node;
}
class GameEffectManager;
class GameBrickItem;
class GameBuffItem;
class GameGuardBrick;

class GameBrickManager : public platform::Behaviour {
public:
    // Called for every broken brick; isForce is true for forced breaks (big bomb, line removal).
    using ActionExplosionBrick =
        std::function<void(const std::shared_ptr<BaseBrickData>& brickData, bool isForce)>;
    // Called when a ball (or a blast) triggers a buff tile.
    using ActionCollisionBuff = std::function<void(const std::shared_ptr<GameBuffData>& buffData)>;
    // Replaces the field's own placement of the laser brick event's tiles (a test watching the
    // event installs one).
    using LaserBuffPlacer =
        std::function<void(GameBrickManager& field, BUFF_TYPE type, int32_t startX, int32_t startY)>;

    GameBrickManager() = default;
    ~GameBrickManager() override;

    // --- scene wiring -------------------------------------------------------------------------
    // The field root (scaled by 11 / mapX), the parent of every tile's scene object (its local
    // coordinates are field coordinates), the hidden parent of removed objects, and the effects.
    void SetSceneObjects(platform::Node* transRootMap, platform::Node* transRootBlock,
                         platform::Node* transRootHide, GameEffectManager* effectManager);
    // Makes the usual hierarchy under parent: a node with this behaviour, the map root, the block
    // root under it, and an inactive hide root. The scene places the returned node.
    static GameBrickManager* Create(platform::Node* parent, GameEffectManager* effectManager);

    // --- round flow (called by the round state machine) ----------------------------------------
    void Init(ActionExplosionBrick actionExplosionBrick, ActionCollisionBuff actionCollisionBuff);
    // Routine: the opening drop of the first mapY rows, column by column.
    platform::Routine SetFirstBrick();
    // Routine: the entry flight of the first bomb brick; onComplete runs after it. A field without
    // a bomb brick ends at once without calling onComplete.
    platform::Routine ShowBombBrickEffect(std::function<void()> onComplete);
    void SetReady() {}
    // A volley has been fired: the undo record starts afresh.
    void ShotBall();
    // The turn has ended: starts the turn advance; onAdvanced runs at its end.
    void SetNextRound(std::function<void()> onAdvanced = {});
    bool IsClear() const;     // no mission brick left (queued ones included); never in classic
    bool IsDie() const;       // a brick record of any kind in row 0
    bool IsAlertDie() const;  // a brick record of any kind in row 1
    // Undoes the current volley: removed tiles come back, hit points return to prevHp, laser tiles
    // of the volley go.
    void RestoreStage();
    // Destroys the scene objects waiting for the next turn advance.
    void Release();
    // True while a turn advance (WaitArriveBall) runs.
    bool IsAdvancing() const { return m_coroutineWaitArriveBall.IsRunning(); }

    // --- grid and placement -------------------------------------------------------------------
    // Fills the empty cells of row y from the column queues (an empty queue entry is consumed too).
    void SetBlockData(int32_t y);
    void SetBrick(const std::shared_ptr<BaseBrickData>& brickData, int32_t posiX, int32_t posiY,
                  bool isAppearEffect);
    // As above, with the scene object placed at the anchor of (brickPosiX, brickPosiY); a new one is
    // named "brick_{x}/{y}" and every brick placed this way fades in.
    void SetBrick(const std::shared_ptr<BaseBrickData>& brickData, int32_t posiX, int32_t posiY,
                  int32_t brickPosiX, int32_t brickPosiY);
    void SetBuff(const std::shared_ptr<GameBuffData>& buffData, int32_t posiX, int32_t posiY);
    void SetBuff(const std::shared_ptr<GameBuffData>& buffData, int32_t posiX, int32_t posiY,
                 int32_t buffPosiX, int32_t buffPosiY);
    // Takes a broken brick out of the grid, the mission list and into the undo record.
    void AddRemoveBrick(const std::shared_ptr<BaseBrickData>& brickData);
    // A buff tile consumed at once: its object is recycled, the record goes into the undo record.
    void AddRemoveBuff(const std::shared_ptr<GameBuffData>& buffData);
    // A buff tile that fades out (touched at the turn's end, reached row 0, or a laser tile undone).
    void RemoveBuffWithEffect(const std::shared_ptr<GameBuffData>& buffData);
    // Shows or hides the guard bricks on the outer columns of one half of row 0.
    void SetGuardBrick(bool isRight, bool isActive, bool isAnimate);
    // Links every gate entry tile to the first exit tile of its number.
    void SetBuffGateData();

    // --- hits, breaks and events ---------------------------------------------------------------
    // One hit from a ball (its layer), a laser or lightning (layer 0).
    void OnCollisionBrick(const std::shared_ptr<BaseBrickData>& brickData, int32_t layer);
    bool IsEnableReduceHp(const BaseBrickData& brickData) const;
    void ReduceBrickHp(const std::shared_ptr<BaseBrickData>& brickData, bool splash);
    void SplashDamage(const BaseBrickData& brickData);
    void ExplosionBrick(const std::shared_ptr<BaseBrickData>& brickData, bool isEnableSFX);
    void ExplosionForceBrick(const std::shared_ptr<BaseBrickData>& brickData, bool isEnableSFX);
    void CheckBrickEvent(const std::shared_ptr<BaseBrickData>& brickData, bool isEnableSFX);
    // Breaks what stands in one cell (a buff tile there is triggered); outside cells are ignored.
    void BombBrick(int32_t x, int32_t y, bool isEnableSFX);
    // One hit on what stands in one cell (lasers); buff tiles and empty cells are left alone.
    void CheckCollision(int32_t x, int32_t y);
    // Breaks every brick but the unbreakable ones (after a bomb brick's blast).
    void ExplosionBigBomb();

    // --- buff tiles (the field's share) --------------------------------------------------------
    // A buff tile's listener: passes the tile on unless its cell is already empty.
    void OnCollisionBuff(const std::shared_ptr<GameBuffData>& buffData);
    // A laser tile at (x, y) fires: one hit on every cell its beam covers.
    void ApplyBuff(BUFF_TYPE type, int32_t x, int32_t y);
    // The laser brick event's new tile: a free cell of rows 3 and above from which it hits some
    // brick (else any free one of those rows); the record takes the cell at once and the tile
    // flies in from (startX, startY). No free cell: no tile.
    void CheckAndCreateLaserBuff(BUFF_TYPE type, int32_t startX, int32_t startY);
    void SetLaserBuffPlacer(LaserBuffPlacer placer) { m_laserBuffPlacer = std::move(placer); }
    // Removes the buff tiles touched this turn (with their fade); waits 0.3 s if any went.
    platform::Routine CheckRemoveBuff();
    // Removes the buff tiles standing in row 0.
    void RemoveEndlineBuff();

    // --- items and line removals ---------------------------------------------------------------
    // An in-round item's effect on the field; ballPosi is the next volley's launch point (world).
    void ApplyItem(ITEM_TYPE type, platform::Vec3 ballPosi);
    bool IsAnyBrickInMap() const;         // some brick can take damage
    bool IsEnableRemoveLastLine() const;  // some brick record other than unbreakable
    // Breaks every breakable brick of the lowest row holding one; false when there is none.
    bool RemoveLastLine(bool isEnableSFX);
    bool RemoveLastLineContinue();
    void AddStartItemLaser();
    void AddStartItemRocket();
    void AddStartItemSplashBall();

    // --- lookups shared with the brick and buff objects ------------------------------------------
    bool IsInside(int32_t x, int32_t y) const;
    // The record in a cell, or nullptr for an empty or outside cell.
    const std::shared_ptr<GameTileData>& GetTile(int32_t x, int32_t y) const;
    // The brick a cell belongs to: its record, or the origin of an extra cell; else nullptr.
    std::shared_ptr<BaseBrickData> GetBrickAt(int32_t x, int32_t y) const;
    platform::Node* transRootBlock() const { return m_transRootBlock.get(); }
    platform::Node* transRootMap() const { return m_transRootMap.get(); }
    GameEffectManager* effectManager() const { return m_effectManager.get(); }
    const std::vector<platform::Ref<GameGuardBrick>>& guardBricks() const { return m_arrayGuardBricks; }
    size_t PendingDestroyCount() const { return m_queueDetroyObject.size(); }

    void OnDestroy() override;

private:
    // Grid and placement (GameBrickManager.cpp).
    void SetMapSize();
    void CreateGuardBick();
    platform::Routine SetFirstLineBrick(int32_t x);
    void BrickAppearEnd();
    platform::Routine WaitArriveBall(std::function<void()> onAdvanced);
    void CreateNewTopBlock();
    void AddClassicRow();
    platform::Routine MoveDownBlock();
    void MoveBlock(platform::Node* target, int32_t moveX, int32_t moveY);
    void ApplyRemoveBlock();
    void SetPrevHp();
    void DestroyObject();
    void AddDetroyObj(platform::Node* object);
    void RestoreTile();
    void RestoreTileData();
    void SetRestoreBrick();
    GameBuffItem* GetGameBuff();
    void RecycleBuff(GameBuffItem* buffItem);
    std::shared_ptr<GameTileData>& Cell(int32_t x, int32_t y);

    // Damage (GameBrickDamage.cpp).
    void ShotMissile(int32_t x, int32_t y);
    void CheckLightning(const std::shared_ptr<BaseBrickData>& brickData);
    std::vector<std::shared_ptr<BaseBrickData>> GetRandomBrick(int32_t count, int32_t exceptPosiX,
                                                               int32_t exceptPosiY) const;
    void PlayLightningSound();
    void UnlockBlock(const std::shared_ptr<BaseBrickData>& keyBrick);
    void CreateRandomLaser(int32_t startX, int32_t startY);
    void BreakBrick(const std::shared_ptr<BaseBrickData>& brickData, bool isEnableSFX, bool isForce);

    // Items (GameBrickItems.cpp).
    bool RemoveLowestLine(bool isEnableSFX, bool isContinue);
    // Empty cells of rows fromRow and up, columns left to right, rows bottom to top in a column.
    std::vector<PointData> GetEmptyCells(int32_t fromRow) const;

    BrickGrid m_grid{Data::Ingame()};
    platform::Ref<platform::Node> m_transRootBlock;
    platform::Ref<platform::Node> m_transRootMap;
    platform::Ref<platform::Node> m_transRootHide;
    platform::Ref<GameEffectManager> m_effectManager;
    std::deque<platform::Ref<GameBuffItem>> m_queueGameBuff;        // buff tile objects ready for reuse
    std::deque<platform::Ref<platform::Node>> m_queueDetroyObject;  // removed brick objects
    // Lightning targets of the current turn, shared by every lightning brick; unset between turns.
    std::optional<std::vector<std::shared_ptr<BaseBrickData>>> m_listLightningTarget;
    std::vector<platform::Ref<GameGuardBrick>> m_arrayGuardBricks;
    double m_lastLightningSoundTime = 0;  // real time of the last lightning sound
    ActionExplosionBrick m_actionExplosionBrick;
    ActionCollisionBuff m_actionCollisionBuff;
    LaserBuffPlacer m_laserBuffPlacer;
    int32_t m_brickSoundCount = 0;         // landings of the opening drop since the last sound
    int32_t m_brickAppearEffectCount = 0;  // tiles of the opening drop still falling
    platform::RoutineHandle m_coroutineWaitArriveBall;
};
