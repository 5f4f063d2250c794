// The damage model of the brick field: what a hit does, when a brick breaks, and what a breaking
// brick's event does to the field around it. A hit and everything it causes runs synchronously;
// only missiles break their targets later, when their flight ends.
#include <algorithm>

#include "effects/GameEffectManager.h"
#include "field/GameBrickItem.h"
#include "field/GameBrickManager.h"
#include "field/GameSquareBrick.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "shell/SoundFacade.h"
#include "tables/GameLayers.h"
#include "tables/IngameData.h"

namespace {

void PlaySound(SOUND_EFFECT_TYPE type) {
    SoundFacade::Get().PlayEffectSound(type);
}

constexpr double kLightningSoundGap = 0.1;  // seconds of real time between two lightning sounds

}  // namespace

// The gate for ordinary damage: it turns down unbreakable, transparent, closed and locked bricks.
// The last test compares the record with the one in its cell, which also stops a brick that was
// broken earlier in the same chain from being hit or broken again.
bool GameBrickManager::IsEnableReduceHp(const BaseBrickData& brickData) const {
    if (brickData.type == BRICK_SHAPE::unbreakable) return false;
    if (auto* transparent = brickData.As<GameTransparentBrickData>();
        transparent && transparent->isTransparent)
        return false;
    if (auto* openClose = brickData.As<GameOpenCloseBrickData>(); openClose && !openClose->isOpen)
        return false;
    if (auto* normal = brickData.As<GameNormalBrickData>();
        normal && normal->eventType == BRICK_EVENT_TYPE::locks && normal->isLock)
        return false;
    // A broken brick has left its cell and lost its scene object.
    return GetTile(brickData.posiX, brickData.posiY).get() == &brickData && brickData.brickItem;
}

// With enableSplash set, each accepted hit splashes, including laser and lightning hits, which
// arrive with layer 0. Otherwise just a splash ball does. SplashDamage still runs when the first
// hit broke the brick, since it needs no more than the record's position.
void GameBrickManager::OnCollisionBrick(const std::shared_ptr<BaseBrickData>& brickData, int32_t layer) {
    if (!brickData || !IsEnableReduceHp(*brickData)) return;
    if (Data::Ingame().enableSplash) {
        ReduceBrickHp(brickData, true);
        SplashDamage(*brickData);
        return;
    }
    const bool splashBall = layer == GameLayers::ballSplash;
    ReduceBrickHp(brickData, splashBall);
    if (splashBall) SplashDamage(*brickData);
}

void GameBrickManager::ReduceBrickHp(const std::shared_ptr<BaseBrickData>& brickData, bool splash) {
    ++Data::Ingame().volleyProgress;
    brickData->hp -= 1;
    if (brickData->hp <= 0) {
        ExplosionBrick(brickData, true);
    } else if (GameBrickItem* item = brickData->brickItem.get()) {
        item->CollisionEffect(splash);
        item->SetHp();
    }
    CheckLightning(brickData);
}

void GameBrickManager::SplashDamage(const BaseBrickData& brickData) {
    // Copy: the hits below may break this brick's neighbours and empty cells.
    const int32_t x = brickData.posiX, y = brickData.posiY;
    for (int32_t i = -1; i <= 1; ++i) {
        for (int32_t j = -1; j <= 1; ++j) {
            if (i == 0 && j == 0) continue;
            // Only origin cells: the extra cells of a big neighbour are skipped.
            auto neighbour = std::dynamic_pointer_cast<BaseBrickData>(GetTile(x + i, y + j));
            // Tested per neighbour at the moment of its hit, since an earlier one in this loop may
            // have set off a blast that broke it. Calling ReduceBrickHp and not OnCollisionBrick
            // keeps a neighbour's hit from splashing onwards by itself.
            if (neighbour && IsEnableReduceHp(*neighbour)) ReduceBrickHp(neighbour, true);
        }
    }
}

// Breaks the brick whatever HP it has left, which is how blasts and missiles destroy a strong
// brick at once. Bricks that cannot take damage now, such as locked or closed ones, survive.
void GameBrickManager::ExplosionBrick(const std::shared_ptr<BaseBrickData>& brickData, bool isEnableSFX) {
    if (!brickData || !IsEnableReduceHp(*brickData)) return;
    if (isEnableSFX) PlaySound(SOUND_EFFECT_TYPE::brickExplosion);
    BreakBrick(brickData, isEnableSFX, false);
}

// Skips the damage gate, so locked, closed and transparent bricks break too. The only condition is
// that the record still occupies its cell, which prevents a second break.
void GameBrickManager::ExplosionForceBrick(const std::shared_ptr<BaseBrickData>& brickData,
                                           bool isEnableSFX) {
    if (!brickData || GetTile(brickData->posiX, brickData->posiY).get() != brickData.get()) return;
    BreakBrick(brickData, isEnableSFX, true);
}

void GameBrickManager::BreakBrick(const std::shared_ptr<BaseBrickData>& brickData, bool isEnableSFX,
                                  bool isForce) {
    // The brick must leave the grid before its event runs: two bombs side by side blast each
    // other's cells, and the second has to find the first one gone or the recursion would not end.
    // The callback comes last, so in a chain where A sets off B, B is reported before A.
    AddRemoveBrick(brickData);
    CheckBrickEvent(brickData, isEnableSFX);
    if (m_actionExplosionBrick) m_actionExplosionBrick(brickData, isForce);
}

void GameBrickManager::CheckBrickEvent(const std::shared_ptr<BaseBrickData>& brickData, bool isEnableSFX) {
    // Events belong to normal bricks; an eventType on another kind has no effect.
    if (!brickData->As<GameNormalBrickData>()) return;
    const auto& data = Data::Ingame();
    const int32_t x = brickData->posiX, y = brickData->posiY;
    // The brick's own column is left out here and its own row in blastColumn, so the four-way bomb
    // can run both without touching the centre.
    auto blastRow = [&] {
        for (int32_t c = 0; c < data.mapX; ++c)
            if (c != x) BombBrick(c, y, isEnableSFX);
    };
    auto blastColumn = [&] {
        for (int32_t r = 0; r < data.mapY; ++r)
            if (r != y) BombBrick(x, r, isEnableSFX);
    };
    switch (brickData->eventType) {
        case BRICK_EVENT_TYPE::bomb:
            PlaySound(SOUND_EFFECT_TYPE::boom);
            for (int32_t i = -1; i <= 1; ++i)
                for (int32_t j = -1; j <= 1; ++j)
                    if (i != 0 || j != 0) BombBrick(x + i, y + j, isEnableSFX);
            break;
        case BRICK_EVENT_TYPE::bomb_left_right:
            PlaySound(SOUND_EFFECT_TYPE::boom);
            blastRow();
            break;
        case BRICK_EVENT_TYPE::bomb_up_down:
            PlaySound(SOUND_EFFECT_TYPE::boom);
            blastColumn();
            break;
        case BRICK_EVENT_TYPE::bomb_4direction:
            PlaySound(SOUND_EFFECT_TYPE::boom);
            blastRow();
            blastColumn();
            break;
        case BRICK_EVENT_TYPE::bomb_x:
            PlaySound(SOUND_EFFECT_TYPE::boom);
            // With 11 columns k runs from 1 to 10, enough to cross the grid from one side column
            // to the other. Steps that find no tile end at once in BombBrick.
            for (int32_t k = 1; k < data.mapX; ++k) {
                BombBrick(x + k, y + k, isEnableSFX);
                BombBrick(x + k, y - k, isEnableSFX);
                BombBrick(x - k, y + k, isEnableSFX);
                BombBrick(x - k, y - k, isEnableSFX);
            }
            break;
        case BRICK_EVENT_TYPE::missile:
            ShotMissile(x, y);
            break;
        case BRICK_EVENT_TYPE::laser:
            CreateRandomLaser(x, y);
            break;
        case BRICK_EVENT_TYPE::key:
            UnlockBlock(brickData);
            break;
        default:
            // lightning acts while hit, gems are granted by the round, fix never moved, locks
            // could only break once open, saws act on balls, gift and NONE do nothing.
            break;
    }
}

void GameBrickManager::BombBrick(int32_t x, int32_t y, bool isEnableSFX) {
    std::shared_ptr<GameTileData> tile = GetTile(x, y);
    if (!tile) return;
    // A blast triggers a buff tile as a ball would, so a bomb can set off a laser, whose hits can
    // break further bricks before this call returns.
    if (auto buff = std::dynamic_pointer_cast<GameBuffData>(tile)) {
        OnCollisionBuff(buff);
        return;
    }
    // A blast on any cell of a big brick breaks the whole brick.
    if (auto brick = GetBrickAt(x, y)) ExplosionBrick(brick, isEnableSFX);
}

// One hit per cell, and buff tiles are passed over. GetBrickAt also finds a big brick through its
// extra cells, so a laser along a row takes 2 HP from a brick two cells wide.
void GameBrickManager::CheckCollision(int32_t x, int32_t y) {
    if (auto brick = GetBrickAt(x, y)) OnCollisionBrick(brick, 0);
}

void GameBrickManager::ExplosionBigBomb() {
    PlaySound(SOUND_EFFECT_TYPE::dynamite);
    const auto& data = Data::Ingame();
    // Each cell is read afresh, because a broken brick's event may already have cleared cells
    // further on. The extra cells of a big brick fail the cast, so it is broken once, from its
    // origin cell.
    for (int32_t y = 0; y < data.mapY; ++y) {
        for (int32_t x = 0; x < data.mapX; ++x) {
            auto brick = std::dynamic_pointer_cast<BaseBrickData>(GetTile(x, y));
            if (brick && brick->type != BRICK_SHAPE::unbreakable) ExplosionForceBrick(brick, true);
        }
    }
}

// --- missiles -----------------------------------------------------------------------------------

std::vector<std::shared_ptr<BaseBrickData>> GameBrickManager::GetRandomBrick(int32_t count,
                                                                             int32_t exceptPosiX,
                                                                             int32_t exceptPosiY) const {
    std::vector<std::shared_ptr<BaseBrickData>> candidates;
    const auto& data = Data::Ingame();
    for (int32_t x = 0; x < data.mapX; ++x) {
        for (int32_t y = 0; y < data.mapY; ++y) {
            if (x == exceptPosiX && y == exceptPosiY) continue;
            auto brick = std::dynamic_pointer_cast<BaseBrickData>(GetTile(x, y));
            if (!brick || !brick->As<GameNormalBrickData>() || !IsEnableReduceHp(*brick)) continue;
            // Lightning bricks are left out, so neither a missile nor a strike picks one directly.
            if (brick->eventType == BRICK_EVENT_TYPE::lightning) continue;
            candidates.push_back(std::move(brick));
        }
    }
    // Random candidates are dropped until `count` remain: with 10 candidates and a count of 3,
    // seven are removed. With fewer candidates than `count`, all are returned, possibly none. No
    // brick appears twice.
    while (static_cast<int32_t>(candidates.size()) > count) {
        int index = platform::Random::Range(0, static_cast<int>(candidates.size()));
        candidates.erase(candidates.begin() + index);
    }
    return candidates;
}

void GameBrickManager::ShotMissile(int32_t x, int32_t y) {
    // The missile lands later, when the field may be gone, so the callback holds a Ref and looks
    // the field up on arrival.
    platform::Ref<GameBrickManager> self(this);
    auto onArrive = [self](const std::shared_ptr<BaseBrickData>& target) {
        GameBrickManager* field = self.get();
        if (!field || !target) return;
        PlaySound(SOUND_EFFECT_TYPE::dynamite);
        if (GameEffectManager* effects = field->effectManager())
            effects->ShowMissileExplosionEffect(target->posiX, target->posiY);
        // Breaks outright if the target can still take damage; one broken meanwhile is left alone.
        field->ExplosionBrick(target, true);
    };
    for (const auto& target : GetRandomBrick(3, x, y)) {
        if (GameEffectManager* effects = effectManager())
            effects->ShowMissileEffect(x, y, target, onArrive);
        else
            onArrive(target);  // a field without effects (headless tools): the missile lands at once
    }
}

// --- lightning ----------------------------------------------------------------------------------

void GameBrickManager::CheckLightning(const std::shared_ptr<BaseBrickData>& brickData) {
    if (!brickData->As<GameNormalBrickData>() || brickData->eventType != BRICK_EVENT_TYPE::lightning) return;
    if (!brickData->brickItem) return;  // the hit broke it: a broken lightning brick strikes nothing

    const int32_t x = brickData->posiX, y = brickData->posiY;
    // The target list belongs to the field and is shared by its lightning bricks: later hits reuse
    // it, so strikes keep falling on the same bricks. It is drawn anew as soon as one target has
    // left its cell. A target that has merely closed stays listed, and OnCollisionBrick ignores
    // the strike.
    if (!m_listLightningTarget) m_listLightningTarget = GetRandomBrick(5, x, y);
    for (const auto& target : *m_listLightningTarget) {
        if (GetTile(target->posiX, target->posiY).get() != target.get()) {
            m_listLightningTarget = GetRandomBrick(5, x, y);
            break;
        }
    }
    if (m_listLightningTarget->empty()) return;
    PlayLightningSound();
    // Copy: a strike in splash mode can reach another lightning brick, which may draw anew.
    const auto targets = *m_listLightningTarget;
    for (const auto& target : targets) OnCollisionBrick(target, 0);
    // Looked at again after the strikes, because in splash mode they can hit or break this very
    // brick; a broken one draws no bolts.
    if (brickData->hp > 0)
        if (auto* square = dynamic_cast<GameSquareBrick*>(brickData->brickItem.get()))
            square->ShowLightning(targets);
}

void GameBrickManager::PlayLightningSound() {
    // Real time, so the gap does not change with the game speed. Several lightning hits within 0.1
    // seconds share one sound.
    const double now = platform::Time::realtimeSinceStartup();
    if (now - m_lastLightningSoundTime <= kLightningSoundGap) return;
    m_lastLightningSoundTime = now;
    PlaySound(SOUND_EFFECT_TYPE::lightning);
}

// --- key and laser events -------------------------------------------------------------------------

void GameBrickManager::UnlockBlock(const std::shared_ptr<BaseBrickData>& keyBrick) {
    const auto& data = Data::Ingame();
    for (int32_t x = 0; x < data.mapX; ++x) {
        for (int32_t y = 0; y < data.mapY; ++y) {
            const auto& tile = GetTile(x, y);
            auto* normal = tile ? tile->As<GameNormalBrickData>() : nullptr;
            if (!normal || !normal->brickItem) continue;
            // A key broken by an item while aiming opens the locks of the field the next volley
            // is fired at, so an undo of that volley keeps them open.
            if (data.m_state != GAME_STATE::SHOT && normal->isLock) normal->prevIsLock = false;
            normal->brickItem->Unlock(keyBrick);
        }
    }
}

void GameBrickManager::CreateRandomLaser(int32_t startX, int32_t startY) {
    // The upper bound is exclusive, so 2 to 4 lasers are tried. Fewer appear when the free cells
    // run out, as each one takes its cell before the next is chosen.
    const int count = platform::Random::Range(2, 5);
    for (int i = 0; i < count; ++i) {
        // LASER_UPDOWN, LASER_LEFTRIGHT, LASER_CROSS or LASER_X.
        auto type = static_cast<BUFF_TYPE>(platform::Random::Range(2, 6));
        CheckAndCreateLaserBuff(type, startX, startY);
    }
}
