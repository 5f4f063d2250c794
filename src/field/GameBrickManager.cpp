// The grid of the brick field: filling cells from the column queues, placing tiles and their
// scene objects, the opening drop, the turn advance, taking tiles out, the undo of a volley and
// the guard bricks.
#include "field/GameBrickManager.h"

#include <algorithm>

#include "effects/GameEffectManager.h"
#include "field/BrickGrid.h"
#include "field/GameBombBrick.h"
#include "field/GameBrickItem.h"
#include "field/GameBuffItem.h"
#include "field/GameGuardBrick.h"
#include "field/GameSquareBrick.h"
#include "motion/Move.h"
#include "platform/Node.h"
#include "platform/Templates.h"
#include "progression/ControllerIngame.h"
#include "shell/SoundFacade.h"
#include "tables/IngameData.h"

namespace {

using platform::Node;
using platform::Vec3;

constexpr float kBlockGap = 0.65f;   // cell pitch in field units
constexpr float kDropHeight = 8.0f;  // the opening drop starts this far above a tile's cell
// Longer than the 0.05 s between two launches in a column, so tiles of one column are in the air
// together.
constexpr float kDropTime = 0.7f;
// Serves as both the length of each glide and the wait in MoveDownBlock, so the turn goes on when
// the glides are due to end.
constexpr float kMoveDownTime = 0.5f;

// Local position of a cell under the block root: cell (3, 2) gives (1.95, 1.3, 0). There is no
// range check, and CreateNewTopBlock relies on that when it places tiles in row mapY, one above
// the field.
Vec3 Anchor(int32_t x, int32_t y) {
    return {kBlockGap * static_cast<float>(x), kBlockGap * static_cast<float>(y), 0};
}

void PlaySound(SOUND_EFFECT_TYPE type) {
    SoundFacade::Get().PlayEffectSound(type);
}

}  // namespace

GameBrickManager::~GameBrickManager() = default;

// --- scene wiring ---------------------------------------------------------------------------

void GameBrickManager::SetSceneObjects(Node* transRootMap, Node* transRootBlock, Node* transRootHide,
                                       GameEffectManager* effectManager) {
    m_transRootMap = transRootMap;
    m_transRootBlock = transRootBlock;
    m_transRootHide = transRootHide;
    m_effectManager = effectManager;
}

GameBrickManager* GameBrickManager::Create(Node* parent, GameEffectManager* effectManager) {
    Node* node = Node::Create("GameBrickManager", parent);
    Node* rootMap = Node::Create("RootMap", node);
    Node* rootBlock = Node::Create("RootBlock", rootMap);
    Node* rootHide = Node::Create("RootHide", node);
    // RecycleBuff does not deactivate an item itself; it relies on this inactive parent to keep
    // pooled objects out of the scene.
    rootHide->SetActive(false);
    auto* manager = node->AddBehaviour<GameBrickManager>();
    manager->SetSceneObjects(rootMap, rootBlock, rootHide, effectManager);
    return manager;
}

void GameBrickManager::OnDestroy() {
    // Dropping the callbacks also releases whatever they captured, so the field no longer holds on
    // to it.
    m_actionExplosionBrick = nullptr;
    m_actionCollisionBuff = nullptr;
}

// --- lookups ----------------------------------------------------------------------------------

bool GameBrickManager::IsInside(int32_t x, int32_t y) const {
    return m_grid.IsInside(x, y);
}

// Hands out a reference, not a copy. Code that may empty or refill the cell while still using the
// tile takes its own shared_ptr first, as CreateNewTopBlock does.
const std::shared_ptr<GameTileData>& GameBrickManager::GetTile(int32_t x, int32_t y) const {
    return m_grid.GetTile(x, y);
}

// Writable access to a cell. The removal methods test IsInside before calling it, because a
// record's stored position may lie outside the field.
std::shared_ptr<GameTileData>& GameBrickManager::Cell(int32_t x, int32_t y) {
    return m_grid.Cell(x, y);
}

std::shared_ptr<BaseBrickData> GameBrickManager::GetBrickAt(int32_t x, int32_t y) const {
    return m_grid.GetBrickAt(x, y);
}

// --- round flow -------------------------------------------------------------------------------

void GameBrickManager::Init(ActionExplosionBrick actionExplosionBrick,
                            ActionCollisionBuff actionCollisionBuff) {
    m_actionExplosionBrick = std::move(actionExplosionBrick);
    m_actionCollisionBuff = std::move(actionCollisionBuff);
    SetMapSize();
    // Needs mapX to be set already, since the number of guards is derived from it.
    CreateGuardBick();
    auto& data = Data::Ingame();
    // Nothing recorded in an earlier round may be put back or removed by an undo in this one.
    data.m_listPrevRemoveTiles.clear();
    data.m_listAddtiveLaserBuff.clear();
    m_listLightningTarget.reset();
    m_brickSoundCount = 0;
    m_brickAppearEffectCount = 0;
    // Fills the grid with records; their scene objects are made later by SetFirstBrick.
    for (int32_t y = 0; y < data.mapY; ++y) SetBlockData(y);
}

void GameBrickManager::SetMapSize() {
    const auto& data = Data::Ingame();
    // Without the test on mapX, an unset map size would divide by zero below.
    if (!m_transRootMap || data.mapX <= 0) return;
    // Keeps the field equally wide for any column count: 11 columns give scale 1, 22 give 0.5, and
    // both span 11 * 0.65 = 7.15 units.
    float scale = 11.f / static_cast<float>(data.mapX);
    m_transRootMap->SetLocalScale({scale, scale, 1});
}

void GameBrickManager::ShotBall() {
    // Empties the undo lists, so removals and lasers recorded before this call are out of reach of
    // a later RestoreStage.
    ApplyRemoveBlock();
}

bool GameBrickManager::IsClear() const {
    return m_grid.IsClear();
}

bool GameBrickManager::IsDie() const {
    return m_grid.IsDie();
}

bool GameBrickManager::IsAlertDie() const {
    return m_grid.IsAlertDie();
}

void GameBrickManager::Release() {
    // Frees just the nodes queued by AddDetroyObj; tiles still in the grid and pooled buffs are
    // left alone.
    DestroyObject();
}

// --- filling and placing ----------------------------------------------------------------------

void GameBrickManager::SetBlockData(int32_t y) {
    m_grid.FillRow(y);
}

// Binds a record to a scene object at its cell. An object the record already has is reused, so
// this also serves to refresh a placed brick, as the undo does.
void GameBrickManager::SetBrick(const std::shared_ptr<BaseBrickData>& brickData, int32_t posiX, int32_t posiY,
                                bool isAppearEffect) {
    brickData->posiX = posiX;
    brickData->posiY = posiY;
    GameBrickItem* item = brickData->brickItem.get();
    if (!item) item = GameBrickItem::GetGameBrick(*brickData, m_transRootBlock.get());
    // Without an object the record keeps its new position but has nothing in the scene; callers
    // therefore test brickItem afterwards.
    if (!item) return;
    Node* node = item->node();
    node->SetParent(m_transRootBlock.get(), false);
    node->SetLocalPosition(Anchor(posiX, posiY));
    node->SetActive(true);
    // The item may call back after the field is gone; self.get() is tested at that moment and the
    // collision is then ignored.
    platform::Ref<GameBrickManager> self(this);
    item->SetData(brickData, [self](const std::shared_ptr<BaseBrickData>& brick, int32_t layer) {
        if (auto* field = self.get()) field->OnCollisionBrick(brick, layer);
    });
    if (isAppearEffect) item->AppearNewBlock();
    // Stored last, so for a newly made item SetData and AppearNewBlock run before this method has
    // linked the record to it.
    brickData->brickItem = item;
}

// Separates the cell the record belongs to from the cell where the object is drawn. With mapY 12 a
// new top brick is recorded in row 11 but drawn in row 12, and MoveDownBlock later glides it to
// the recorded cell.
void GameBrickManager::SetBrick(const std::shared_ptr<BaseBrickData>& brickData, int32_t posiX, int32_t posiY,
                                int32_t brickPosiX, int32_t brickPosiY) {
    brickData->posiX = posiX;
    brickData->posiY = posiY;
    GameBrickItem* item = brickData->brickItem.get();
    if (!item) {
        item = GameBrickItem::GetGameBrick(*brickData, m_transRootBlock.get());
        if (!item) return;
        // Named after the record's own x and y, not after posiX and posiY, so the name stays the
        // same while the brick moves down.
        item->node()->SetName("brick_" + std::to_string(brickData->x) + "/" + std::to_string(brickData->y));
    }
    Node* node = item->node();
    node->SetParent(m_transRootBlock.get(), false);
    node->SetLocalPosition(Anchor(brickPosiX, brickPosiY));
    node->SetActive(true);
    platform::Ref<GameBrickManager> self(this);
    item->SetData(brickData, [self](const std::shared_ptr<BaseBrickData>& brick, int32_t layer) {
        if (auto* field = self.get()) field->OnCollisionBrick(brick, layer);
    });
    item->AppearNewBlock();
    brickData->brickItem = item;
}

void GameBrickManager::SetBuff(const std::shared_ptr<GameBuffData>& buffData, int32_t posiX, int32_t posiY) {
    SetBuff(buffData, posiX, posiY, posiX, posiY);
}

// Buff counterpart of the brick placement: posiX and posiY go into the record, buffPosiX and
// buffPosiY place the object. A missing object comes from the pool before a new one is made.
void GameBrickManager::SetBuff(const std::shared_ptr<GameBuffData>& buffData, int32_t posiX, int32_t posiY,
                               int32_t buffPosiX, int32_t buffPosiY) {
    buffData->posiX = posiX;
    buffData->posiY = posiY;
    GameBuffItem* item = buffData->buffItem.get();
    if (!item) item = GetGameBuff();
    if (!item) return;
    Node* node = item->node();
    node->SetParent(m_transRootBlock.get(), false);
    node->SetLocalPosition(Anchor(buffPosiX, buffPosiY));
    node->SetActive(true);
    platform::Ref<GameBrickManager> self(this);
    item->SetData(buffData, [self](const std::shared_ptr<GameBuffData>& buff) {
        if (auto* field = self.get()) field->OnCollisionBuff(buff);
    });
    buffData->buffItem = item;
}

// Takes the item that has waited longest in the pool. Entries whose node has been destroyed
// meanwhile are dropped on the way, and the template is instantiated when no usable one remains.
// Returns null if that fails.
GameBuffItem* GameBrickManager::GetGameBuff() {
    while (!m_queueGameBuff.empty()) {
        GameBuffItem* item = m_queueGameBuff.front().get();
        m_queueGameBuff.pop_front();
        if (item && !item->node()->IsDestroyed()) return item;
    }
    Node* node = platform::Templates::Instantiate("GameBuffItem", m_transRootBlock.get());
    return node ? node->GetBehaviour<GameBuffItem>() : nullptr;
}

// Puts an item back for reuse by GetGameBuff. An item must be handed in once per use, since a
// second entry would let two records share one object. Null is ignored, which covers a record
// without an object and an item that died during its hide effect.
void GameBrickManager::RecycleBuff(GameBuffItem* buffItem) {
    if (!buffItem) return;
    buffItem->node()->SetParent(m_transRootHide.get(), false);
    m_queueGameBuff.emplace_back(buffItem);
}

void GameBrickManager::SetBuffGateData() {
    // Links each gate entry to the object of its exit. The links are plain scene targets, so this
    // has to run again whenever gates are placed, restored or removed.
    const auto& data = Data::Ingame();
    // Searches column by column from the bottom up and returns the first match, so a second exit
    // of the same type would never be used.
    auto findExit = [&](BUFF_TYPE exitType) -> GameBuffData* {
        for (int32_t x = 0; x < data.mapX; ++x)
            for (int32_t y = 0; y < data.mapY; ++y)
                if (auto* buff = GetTile(x, y) ? GetTile(x, y)->As<GameBuffData>() : nullptr;
                    buff && buff->type == exitType)
                    return buff;
        return nullptr;
    };
    for (int32_t x = 0; x < data.mapX; ++x) {
        for (int32_t y = 0; y < data.mapY; ++y) {
            auto* buff = GetTile(x, y) ? GetTile(x, y)->As<GameBuffData>() : nullptr;
            if (!buff || !buff->buffItem) continue;
            if (buff->type != BUFF_TYPE::GATE_01_ENTER && buff->type != BUFF_TYPE::GATE_02_ENTER &&
                buff->type != BUFF_TYPE::GATE_03_ENTER)
                continue;
            // The exit of an entry is the next type: GATE_0n_EXIT.
            GameBuffData* exit = findExit(static_cast<BUFF_TYPE>(static_cast<int32_t>(buff->type) + 1));
            GameBuffItem* exitItem = exit ? exit->buffItem.get() : nullptr;
            // Null is set on purpose when the exit or its object is missing: it clears a target
            // left from an earlier linking.
            buff->buffItem->SetOutTransform(exitItem ? exitItem->node() : nullptr);
        }
    }
}

// --- opening sequence -------------------------------------------------------------------------

platform::Routine GameBrickManager::SetFirstBrick() {
    // Counts tiles still falling: SetFirstLineBrick raises it for each launch and BrickAppearEnd
    // lowers it for each landing.
    m_brickAppearEffectCount = 0;
    const int32_t mapX = Data::Ingame().mapX;
    for (int32_t x = 0; x < mapX; ++x) {
        // Columns run side by side, each starting about 0.02 s after the one to its left, which
        // gives the drop its slanted front.
        StartRoutine(SetFirstLineBrick(x));
        co_await platform::WaitSeconds(0.02);
    }
    // A column launches its next tile after 0.05 s while a drop takes 0.7 s, so the count does not
    // fall to zero between two launches of a column.
    platform::Wait landed = platform::WaitUntil([this] { return m_brickAppearEffectCount <= 0; });
    co_await landed;
    // Linked after the drop because both gate objects must exist, and they are created column by
    // column.
    SetBuffGateData();
}

platform::Routine GameBrickManager::SetFirstLineBrick(int32_t x) {
    const int32_t mapY = Data::Ingame().mapY;
    for (int32_t y = 0; y < mapY; ++y) {
        std::shared_ptr<GameTileData> tile = GetTile(x, y);
        if (!tile) continue;
        Node* object = nullptr;
        // The extra cells of a big brick have no object of their own, so recording the position is
        // enough and nothing falls for them.
        if (auto* extra = tile->As<GameBigExtraData>()) {
            extra->posiX = x;
            extra->posiY = y;
            continue;
        }
        if (auto brick = std::dynamic_pointer_cast<BaseBrickData>(tile)) {
            SetBrick(brick, x, y, false);
            if (auto* item = brick->brickItem.get()) object = item->node();
        } else if (auto buff = std::dynamic_pointer_cast<GameBuffData>(tile)) {
            SetBuff(buff, x, y);
            if (auto* item = buff->buffItem.get()) object = item->node();
        }
        if (!object) continue;
        // Raised before the move starts, so that the landing callback finds its tile already
        // counted.
        ++m_brickAppearEffectCount;
        Vec3 to = Anchor(x, y);
        // A tile of row 3 rests at height 1.95 and thus starts falling at 9.95.
        Vec3 from = to + Vec3{0, kDropHeight, 0};
        platform::Ref<GameBrickManager> self(this);
        StartRoutine(Util::Move::MoveByTime(object, from, to, false, kDropTime,
                                            Util::EasingCurve::EASING_TYPE::linear, [self] {
                                                if (auto* field = self.get()) field->BrickAppearEnd();
                                            }));
        // Reached only after a launched tile; empty and extra cells add no delay to the column.
        co_await platform::WaitSeconds(0.05);
    }
}

void GameBrickManager::BrickAppearEnd() {
    --m_brickAppearEffectCount;
    // Every seventh landing plays the sound, so a full field does not drown in it.
    if (m_brickSoundCount > 5) {
        // Six landings raise the counter from 0 to 6; the seventh finds it above 5, plays the
        // sound and starts over.
        PlaySound(SOUND_EFFECT_TYPE::brickDown);
        m_brickSoundCount = 0;
    } else {
        ++m_brickSoundCount;
    }
}

platform::Routine GameBrickManager::ShowBombBrickEffect(std::function<void()> onComplete) {
    // Plays the first effect of one bomb brick, the first found by column and then by row, even if
    // the field holds more.
    const auto& data = Data::Ingame();
    GameBombBrick* bomb = nullptr;
    for (int32_t x = 0; x < data.mapX && !bomb; ++x) {
        for (int32_t y = 0; y < data.mapY && !bomb; ++y) {
            const auto& tile = GetTile(x, y);
            auto* record = tile ? tile->As<GameBombBrickData>() : nullptr;
            if (record && record->brickItem) bomb = dynamic_cast<GameBombBrick*>(record->brickItem.get());
        }
    }
    // onComplete belongs to the flight: with no bomb object on the field the routine ends without
    // calling it.
    if (!bomb) co_return;
    platform::Routine flight = bomb->ShowFirstEffect();
    co_await flight;
    if (onComplete) onComplete();
}

// --- turn advance -----------------------------------------------------------------------------

void GameBrickManager::SetNextRound(std::function<void()> onAdvanced) {
    // The turn is final from here on: the undo lists are emptied and the present hit points become
    // the values that the next undo returns to.
    ApplyRemoveBlock();
    SetPrevHp();
    // Bricks broken during the volley were merely hidden and queued; their nodes are destroyed
    // here.
    DestroyObject();
    // Takes the guards down. The side does not matter when switching off, and the call returns at
    // once if they are already down.
    SetGuardBrick(true, false, true);
    // Keeps two advances from working on the grid together. An advance stopped here does not reach
    // its onAdvanced.
    StopRoutine(m_coroutineWaitArriveBall);
    m_coroutineWaitArriveBall = StartRoutine(WaitArriveBall(std::move(onAdvanced)));
    m_listLightningTarget.reset();
}

void GameBrickManager::ApplyRemoveBlock() {
    auto& data = Data::Ingame();
    data.m_listPrevRemoveTiles.clear();
    data.m_listAddtiveLaserBuff.clear();
}

void GameBrickManager::SetPrevHp() {
    // Walks the mission brick list rather than the grid. A brick with 10 hit points gets prevHp
    // 10, the value it had before the coming volley.
    for (auto& brick : Data::Ingame().m_listMissionBrick) {
        brick->prevHp = brick->hp;
        if (auto* normal = brick->As<GameNormalBrickData>()) {
            // A key still on its way has already opened the lock for the coming volley.
            auto* square = dynamic_cast<GameSquareBrick*>(normal->brickItem.get());
            // A locked brick whose key is in flight is stored as unlocked; a locked brick with no
            // key on its way stays locked after an undo.
            normal->prevIsLock = normal->isLock && !(square && square->IsUnlocking());
        }
    }
}

void GameBrickManager::AddDetroyObj(Node* object) {
    m_queueDetroyObject.emplace_back(object);
}

void GameBrickManager::DestroyObject() {
    for (auto& object : m_queueDetroyObject)
        if (Node* node = object.get()) node->Destroy();
    m_queueDetroyObject.clear();
}

// Routines and waits carrying captures are named before they are awaited: GCC 12 destroys the
// temporaries of a co_await expression twice when the routine is stopped while suspended there.
platform::Routine GameBrickManager::WaitArriveBall(std::function<void()> onAdvanced) {
    // Order matters here: touched buffs leave before the rows shift, the new top row is filled
    // once the shift has freed it, and the glide comes last because it reads the final positions
    // from the records.
    platform::Routine removeBuff = CheckRemoveBuff();
    co_await removeBuff;
    m_grid.MoveDown();
    ++Data::Ingame().round;
    // Must precede CreateNewTopBlock, which fills the top row, and follow MoveDown, which decides
    // which top cells are free.
    if (Data::Ingame().IsClassic()) AddClassicRow();
    CreateNewTopBlock();
    RemoveEndlineBuff();
    platform::Routine moveDown = MoveDownBlock();
    co_await moveDown;
    if (onAdvanced) onAdvanced();
}

platform::Routine GameBrickManager::CheckRemoveBuff() {
    const auto& data = Data::Ingame();
    bool removed = false;
    for (int32_t y = 0; y < data.mapY; ++y) {
        for (int32_t x = 0; x < data.mapX; ++x) {
            // The cast yields its own shared_ptr, which keeps the record alive after
            // RemoveBuffWithEffect has emptied the cell.
            auto buff = std::dynamic_pointer_cast<GameBuffData>(GetTile(x, y));
            if (buff && buff->isCollision) {
                RemoveBuffWithEffect(buff);
                removed = true;
            }
        }
    }
    // Gives the hide effects time before the rows shift; a turn in which no buff was touched goes
    // on without the pause.
    if (removed) co_await platform::WaitSeconds(0.3);
}

void GameBrickManager::AddClassicRow() {
    const auto& data = Data::Ingame();
    std::vector<bool> freeTop(static_cast<size_t>(data.mapX));
    // One flag per column, true where the top cell is empty: three columns with the middle one
    // taken give true, false, true.
    for (int32_t x = 0; x < data.mapX; ++x) freeTop[static_cast<size_t>(x)] = !GetTile(x, data.mapY - 1);
    Controller::Ingame::AddClassicRow(freeTop);
}

void GameBrickManager::CreateNewTopBlock() {
    const auto& data = Data::Ingame();
    const int32_t top = data.mapY - 1;
    SetBlockData(top);
    for (int32_t x = 0; x < data.mapX; ++x) {
        std::shared_ptr<GameTileData> tile = GetTile(x, top);
        if (!tile) continue;
        // A brick that already has an object is left where it is; placing it again would lift it
        // to the row above the field.
        if (auto brick = std::dynamic_pointer_cast<BaseBrickData>(tile)) {
            // The new brick starts one row above the field and glides in with the others.
            if (!brick->brickItem) SetBrick(brick, x, top, x, data.mapY);
        } else if (auto buff = std::dynamic_pointer_cast<GameBuffData>(tile)) {
            if (!buff->buffItem) SetBuff(buff, x, top, x, data.mapY);
        } else {
            // Extra cells of a big brick have no object to place, but their records still need the
            // current position.
            tile->posiX = x;
            tile->posiY = top;
        }
    }
    SetBuffGateData();
}

void GameBrickManager::RemoveEndlineBuff() {
    const auto& data = Data::Ingame();
    bool removed = false;
    for (int32_t x = 0; x < data.mapX; ++x) {
        // Looks at row 0 after the shift, so a buff is removed on reaching the lowest row, whether
        // or not a ball touched it.
        if (auto buff = std::dynamic_pointer_cast<GameBuffData>(GetTile(x, 0))) {
            RemoveBuffWithEffect(buff);
            removed = true;
        }
    }
    // The gates were linked by the new top row just before; an exit that left here must not stay
    // an entry's target, or its recycled object would send balls to wherever it is reused.
    if (removed) SetBuffGateData();
}

platform::Routine GameBrickManager::MoveDownBlock() {
    const auto& data = Data::Ingame();
    bool any = false;
    // The records already hold their new cells, so each object glides from where it stands to its
    // record's position. A brick now in row 4 ends at height 2.6, and a new top tile travels one
    // pitch, 0.65.
    for (int32_t y = 0; y < data.mapY; ++y) {
        for (int32_t x = 0; x < data.mapX; ++x) {
            const auto& tile = GetTile(x, y);
            if (!tile) continue;
            if (auto* brick = tile->As<BaseBrickData>()) {
                if (auto* item = brick->brickItem.get()) {
                    MoveBlock(item->node(), brick->posiX, brick->posiY);
                    // Lets each kind do its own turn change, such as the open/close brick
                    // switching its state, while the glide is running.
                    item->SetNextRound();
                    any = true;
                }
            } else if (auto* buff = tile->As<GameBuffData>()) {
                if (auto* item = buff->buffItem.get()) {
                    MoveBlock(item->node(), buff->posiX, buff->posiY);
                    item->SetNextRound();
                    any = true;
                }
            }
        }
    }
    PlaySound(SOUND_EFFECT_TYPE::brickDown);
    // The glides run as separate routines, so this wait is what holds back onAdvanced; an empty
    // field skips it.
    if (any) co_await platform::WaitSeconds(kMoveDownTime);
}

void GameBrickManager::MoveBlock(Node* target, int32_t moveX, int32_t moveY) {
    // easeOutBack runs slightly past the target cell and then settles back on it.
    StartRoutine(Util::Move::MoveByTime(target, target->localPosition(), Anchor(moveX, moveY), false,
                                        kMoveDownTime, Util::EasingCurve::EASING_TYPE::easeOutBack));
}

// --- taking tiles out ---------------------------------------------------------------------------

void GameBrickManager::AddRemoveBrick(const std::shared_ptr<BaseBrickData>& brickData) {
    GameBrickItem* item = brickData->brickItem.get();
    // Also stops a second removal of the same brick, because the first one clears brickItem below.
    if (!item || !m_grid.TakeOut(brickData)) return;
    Node* object = item->node();
    object->SetActive(false);
    // Hidden and queued rather than destroyed: the node lives on until the next SetNextRound or
    // Release.
    AddDetroyObj(object);
    object->SetParent(m_transRootHide.get(), false);
    // With the link cleared, a brick brought back by the undo gets a new object from SetBrick.
    brickData->brickItem.reset();
}

void GameBrickManager::AddRemoveBuff(const std::shared_ptr<GameBuffData>& buffData) {
    // Removes a buff during the volley: it counts as progress and is recorded for the undo,
    // neither of which RemoveBuffWithEffect does.
    ++Data::Ingame().volleyProgress;  // a tile taken
    if (IsInside(buffData->posiX, buffData->posiY)) {
        auto& cell = Cell(buffData->posiX, buffData->posiY);
        // The cell is emptied only if it still holds this very record; another tile may have taken
        // the place.
        if (cell.get() == buffData.get()) cell = nullptr;
    }
    RecycleBuff(buffData->buffItem.get());
    buffData->buffItem.reset();
    Data::Ingame().m_listPrevRemoveTiles.push_back(buffData);
}

void GameBrickManager::RemoveBuffWithEffect(const std::shared_ptr<GameBuffData>& buffData) {
    // The cell is free at once, while the object stays visible until its hide effect ends and only
    // then returns to the pool.
    if (IsInside(buffData->posiX, buffData->posiY)) {
        auto& cell = Cell(buffData->posiX, buffData->posiY);
        if (cell.get() == buffData.get()) cell = nullptr;
    }
    GameBuffItem* item = buffData->buffItem.get();
    if (!item) return;
    platform::Ref<GameBrickManager> self(this);
    platform::Ref<GameBuffItem> itemRef(item);
    item->ShowHideEffect([self, itemRef] {
        if (auto* field = self.get()) field->RecycleBuff(itemRef.get());
    });
}

// --- undo ---------------------------------------------------------------------------------------

void GameBrickManager::RestoreStage() {
    // The three steps build on each other: tiles return to the grid, then the records get their
    // earlier values, and finally the objects are bound to those values.
    RestoreTile();
    RestoreTileData();
    SetRestoreBrick();
}

void GameBrickManager::RestoreTile() {
    // Balls granted by a buff that is put back are taken away again: a buff worth 3 balls adds -3.
    // Buffs that grant none give 0 and are skipped.
    for (const auto& buff : m_grid.PutBack())
        if (int32_t count = AddBallCount(buff->type)) Controller::Ingame::AddBuffBall(-count);
    auto& data = Data::Ingame();
    // Lasers added during the undone volley are not part of the earlier field. They are moved to a
    // local list, so the loop does not depend on the shared one.
    auto lasers = std::move(data.m_listAddtiveLaserBuff);
    for (const auto& laser : lasers) RemoveBuffWithEffect(laser);
    // A moved-from container is not guaranteed to be empty, hence the explicit clear.
    data.m_listAddtiveLaserBuff.clear();
}

void GameBrickManager::RestoreTileData() {
    m_grid.RestoreHp();
    // Key flights of the undone volley must not open the locks afterwards.
    const auto& data = Data::Ingame();
    for (int32_t x = 0; x < data.mapX; ++x)
        for (int32_t y = 0; y < data.mapY; ++y)
            if (const auto& tile = GetTile(x, y))
                if (auto* normal = tile->As<GameNormalBrickData>())
                    if (GameBrickItem* item = normal->brickItem.get()) item->StopUnlock();
}

void GameBrickManager::SetRestoreBrick() {
    const auto& data = Data::Ingame();
    for (int32_t x = 0; x < data.mapX; ++x) {
        for (int32_t y = 0; y < data.mapY; ++y) {
            std::shared_ptr<GameTileData> tile = GetTile(x, y);
            if (!tile) continue;
            if (auto brick = std::dynamic_pointer_cast<BaseBrickData>(tile)) {
                // Bricks that never left the field are rebound too, since their hit points or lock
                // may have been set back; they keep their object.
                SetBrick(brick, x, y, true);
            } else if (auto buff = std::dynamic_pointer_cast<GameBuffData>(tile)) {
                SetBuff(buff, x, y);
            } else {
                tile->posiX = x;
                tile->posiY = y;
            }
        }
    }
    // Restored gates may have received other objects from the pool, so earlier targets cannot be
    // relied on.
    SetBuffGateData();
}

// --- guard bricks -------------------------------------------------------------------------------

void GameBrickManager::CreateGuardBick() {
    // Guards of an earlier round go first, as the number needed depends on the present map width.
    for (auto& guard : m_arrayGuardBricks)
        if (GameGuardBrick* g = guard.get()) g->node()->Destroy();
    m_arrayGuardBricks.clear();
    const int32_t mapX = Data::Ingame().mapX;
    // Guards cover one side of row 0 and leave the middle open: 11 columns give 5 guards and one
    // free middle column, 10 columns give 4 and two free ones.
    const int32_t count = mapX % 2 == 1 ? mapX / 2 : mapX / 2 - 1;
    for (int32_t i = 0; i < count; ++i) {
        Node* node = platform::Templates::Instantiate("GameGuardBrick", m_transRootBlock.get());
        auto* guard = node ? node->GetBehaviour<GameGuardBrick>() : nullptr;
        if (!guard) continue;
        // Guards are created switched off and without animation; SetGuardBrick raises them later.
        guard->SetData(false, false);
        m_arrayGuardBricks.emplace_back(guard);
    }
}

void GameBrickManager::SetGuardBrick(bool isRight, bool isActive, bool isAnimate) {
    auto& data = Data::Ingame();
    // Compares the on/off state alone, so asking for guards that are already up neither plays the
    // sound nor moves them to the other side.
    if (isActive == data.enableGuardBrick) return;
    PlaySound(SOUND_EFFECT_TYPE::guardianBrick);
    const int32_t count = static_cast<int32_t>(m_arrayGuardBricks.size());
    for (int32_t i = 0; i < count; ++i) {
        GameGuardBrick* guard = m_arrayGuardBricks[static_cast<size_t>(i)].get();
        if (!guard) continue;
        guard->SetData(isActive, isAnimate);
        // Counted inwards from the edge: with 11 columns and 5 guards the right side takes columns
        // 10 down to 6, the left side 0 to 4. When switching off, the guards stay in place so that
        // they can leave from there.
        if (isActive) guard->node()->SetLocalPosition(Anchor(isRight ? data.mapX - 1 - i : i, 0));
    }
    Controller::Ingame::SetGuardBrick(isActive);
}
