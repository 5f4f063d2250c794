// The field's side of the in-round items, the start items and the removal of the lowest line
// (the line item and continuing a lost round).
#include "effects/GameEffectManager.h"
#include "field/GameBrickItem.h"
#include "field/GameBrickManager.h"
#include "field/GameBuffItem.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "shell/SoundFacade.h"
#include "tables/IngameData.h"

namespace {

using platform::Vec3;

void PlaySound(SOUND_EFFECT_TYPE type) {
    SoundFacade::Get().PlayEffectSound(type);
}

constexpr int32_t kStartItemFirstRow = 5;  // start items act on rows 5 and above
constexpr int32_t kReduceHpBreakLimit =
    5;  // the reduce-HP item breaks bricks of this many hit points or fewer

// Where a start item's icon lands: the tile's world position raised to the cell centre.
Vec3 IconTarget(const platform::Node* tile) {
    Vec3 world = tile->position();
    return world + Vec3{0, 0.32f, 0};
}

// Leaves at most `count` of the candidates, dropping the others at uniform random indices.
template <class T>
void KeepRandom(std::vector<T>& candidates, size_t count) {
    while (candidates.size() > count) {
        int index = platform::Random::Range(0, static_cast<int>(candidates.size()));
        candidates.erase(candidates.begin() + index);
    }
}

}  // namespace

bool GameBrickManager::IsAnyBrickInMap() const {
    const auto& data = Data::Ingame();
    for (int32_t x = 0; x < data.mapX; ++x)
        for (int32_t y = 0; y < data.mapY; ++y)
            if (auto* brick = GetTile(x, y) ? GetTile(x, y)->As<BaseBrickData>() : nullptr;
                brick && IsEnableReduceHp(*brick))
                return true;
    return false;
}

bool GameBrickManager::IsEnableRemoveLastLine() const {
    const auto& data = Data::Ingame();
    for (int32_t x = 0; x < data.mapX; ++x)
        for (int32_t y = 0; y < data.mapY; ++y)
            if (auto* brick = GetTile(x, y) ? GetTile(x, y)->As<BaseBrickData>() : nullptr;
                brick && brick->type != BRICK_SHAPE::unbreakable)
                return true;
    return false;
}

bool GameBrickManager::RemoveLastLine(bool isEnableSFX) {
    return RemoveLowestLine(isEnableSFX, false);
}

bool GameBrickManager::RemoveLastLineContinue() {
    return RemoveLowestLine(false, true);
}

bool GameBrickManager::RemoveLowestLine(bool isEnableSFX, bool isContinue) {
    const auto& data = Data::Ingame();
    for (int32_t y = 0; y < data.mapY; ++y) {
        // A big brick counts in the row of its origin cell; its extra cells do not.
        std::vector<std::shared_ptr<BaseBrickData>> line;
        for (int32_t x = 0; x < data.mapX; ++x) {
            auto brick = std::dynamic_pointer_cast<BaseBrickData>(GetTile(x, y));
            if (brick && brick->type != BRICK_SHAPE::unbreakable) line.push_back(std::move(brick));
        }
        if (line.empty()) continue;
        // Whatever their hit points, lock, open or transparent state; one broken meanwhile by
        // another's event is skipped.
        for (const auto& brick : line) ExplosionForceBrick(brick, isEnableSFX);
        if (GameEffectManager* effects = effectManager()) {
            const int32_t middle = data.mapX / 2;
            if (isContinue)
                effects->ShowContinueBoomLineExplosion(middle, y);
            else
                effects->ShowLaserEffect(middle, y, BUFF_TYPE::LASER_LEFTRIGHT);
        }
        return true;
    }
    return false;
}

void GameBrickManager::ApplyItem(ITEM_TYPE type, Vec3 ballPosi) {
    switch (type) {
        case ITEM_TYPE::GUADIAN_BRICK:
            // On the half of row 0 away from the launch point.
            SetGuardBrick(ballPosi.x < 0, true, true);
            break;
        case ITEM_TYPE::REMOVE_LASTLINE:
            PlaySound(SOUND_EFFECT_TYPE::buffTouch);
            RemoveLastLine(false);
            break;
        case ITEM_TYPE::REDUCE_HP: {
            PlaySound(SOUND_EFFECT_TYPE::removeHp);
            const auto& data = Data::Ingame();
            for (int32_t x = 0; x < data.mapX; ++x) {
                for (int32_t y = 0; y < data.mapY; ++y) {
                    // Bricks broken by events earlier in the pass are no longer found here.
                    auto brick = std::dynamic_pointer_cast<BaseBrickData>(GetTile(x, y));
                    if (!brick || !IsEnableReduceHp(*brick)) continue;
                    if (brick->hp > kReduceHpBreakLimit) {
                        const int32_t loss = brick->hp / 2;
                        brick->hp -= loss;
                        // Used while aiming, the item is part of the field the next volley is
                        // fired at: an undo of that volley keeps the halved hit points.
                        brick->prevHp = brick->hp;
                        if (GameEffectManager* effects = effectManager())
                            effects->ShowReduceHpEffect(*brick, loss);
                        if (GameBrickItem* item = brick->brickItem.get()) {
                            item->SetHp();
                            item->EffectReduceHpItem();
                        }
                    } else {
                        ExplosionBrick(brick, false);
                    }
                }
            }
            break;
        }
        case ITEM_TYPE::ADD_BALL:
            break;  // the ball volley adds the balls
    }
}

std::vector<PointData> GameBrickManager::GetEmptyCells(int32_t fromRow) const {
    std::vector<PointData> cells;
    const auto& data = Data::Ingame();
    for (int32_t x = 0; x < data.mapX; ++x)
        for (int32_t y = fromRow; y < data.mapY; ++y)
            if (!GetTile(x, y)) cells.push_back({x, y});
    return cells;
}

void GameBrickManager::AddStartItemLaser() {
    auto candidates = GetEmptyCells(kStartItemFirstRow);
    KeepRandom(candidates, 2);
    while (!candidates.empty()) {
        int index = platform::Random::Range(0, static_cast<int>(candidates.size()));
        PointData cell = candidates[static_cast<size_t>(index)];
        candidates.erase(candidates.begin() + index);

        auto tile = std::make_shared<GameBuffData>(cell.x, cell.y, BUFF_TYPE::LASER_CROSS);
        Cell(cell.x, cell.y) = tile;
        SetBuff(tile, cell.x, cell.y);
        GameBuffItem* item = tile->buffItem.get();
        if (!item) continue;
        item->node()->SetActive(false);  // shown when the icon lands
        Vec3 to = IconTarget(item->node());
        Vec3 from{0, 2.32f, to.z - 200};
        platform::Ref<GameBrickManager> self(this);
        auto onLanded = [self, tile] {
            GameBrickManager* field = self.get();
            if (!field || field->GetTile(tile->posiX, tile->posiY).get() != tile.get()) return;
            field->SetBuff(tile, tile->posiX, tile->posiY);
        };
        if (GameEffectManager* effects = effectManager())
            effects->ShowStartItemEffect(START_ITEM_TYPE::LASER, from, to, onLanded);
        else
            onLanded();
    }
}

void GameBrickManager::AddStartItemRocket() {
    std::vector<std::shared_ptr<BaseBrickData>> candidates;
    const auto& data = Data::Ingame();
    for (int32_t x = 0; x < data.mapX; ++x) {
        for (int32_t y = kStartItemFirstRow; y < data.mapY; ++y) {
            auto brick = std::dynamic_pointer_cast<BaseBrickData>(GetTile(x, y));
            if (brick && brick->As<GameNormalBrickData>() && brick->type == BRICK_SHAPE::square &&
                brick->eventType == BRICK_EVENT_TYPE::NONE)
                candidates.push_back(std::move(brick));
        }
    }
    KeepRandom(candidates, 5);
    for (const auto& brick : candidates) {
        // A missile brick from now on, even before its icon lands.
        brick->eventType = BRICK_EVENT_TYPE::missile;
        GameBrickItem* item = brick->brickItem.get();
        if (!item) continue;
        Vec3 to = IconTarget(item->node());
        Vec3 from{0, 0.82f, to.z - 200};
        platform::Ref<GameBrickManager> self(this);
        auto onLanded = [self, brick] {
            GameBrickManager* field = self.get();
            // Rebinding shows the missile mark; a brick broken meanwhile stays broken.
            if (!field || !brick->brickItem) return;
            field->SetBrick(brick, brick->posiX, brick->posiY, false);
        };
        if (GameEffectManager* effects = effectManager())
            effects->ShowStartItemEffect(START_ITEM_TYPE::ROCKET, from, to, onLanded);
        else
            onLanded();
    }
}

void GameBrickManager::AddStartItemSplashBall() {
    auto candidates = GetEmptyCells(kStartItemFirstRow);
    KeepRandom(candidates, 2);
    for (const PointData& cell : candidates) {
        auto tile = std::make_shared<GameBuffData>(cell.x, cell.y, BUFF_TYPE::SPLASH_BALL);
        Cell(cell.x, cell.y) = tile;
        SetBuff(tile, cell.x, cell.y);
        GameBuffItem* item = tile->buffItem.get();
        if (!item) continue;
        item->node()->SetActive(false);
        Vec3 to = IconTarget(item->node());
        Vec3 from{0, -0.68f, to.z - 200};
        platform::Ref<GameBuffItem> itemRef(item);
        auto onLanded = [itemRef, tile] {
            GameBuffItem* buff = itemRef.get();
            if (buff && tile->buffItem.get() == buff) buff->node()->SetActive(true);
        };
        if (GameEffectManager* effects = effectManager())
            effects->ShowStartItemEffect(START_ITEM_TYPE::SPLASH, from, to, onLanded);
        else
            onLanded();
    }
}
