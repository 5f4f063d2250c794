#pragma once
// The brick kinds that differ from the shared behaviour only in their parts: the big square
// block, the polygon shapes, the circle, the open/close brick, the transparent brick and the
// unbreakable brick. The square brick (events) and the bomb brick have files of their own.
#include "field/GameBrickItem.h"

namespace platform {
class BoxCollider;
class PolygonCollider;
}  // namespace platform

// A square block of width x height cells, from its origin cell up and to the right.
class GameBigBrick : public GameBrickItem {
public:
    void SetData(std::shared_ptr<BaseBrickData> brickData,
                 ActionCollisionBlock actionCollisionBlock) override;

    // Sprite size, collider size and the centre of both (field units, from the origin anchor).
    struct BlockLayout {
        platform::Vec2 spriteSize;
        platform::Vec2 colliderSize;
        platform::Vec2 center;
    };
    static BlockLayout GetBlockLayout(int32_t width, int32_t height);

    platform::BoxCollider* m_boxCollider = nullptr;
};

// Triangle, regular triangle and diamond, turned by the record's rotation.
class GamePolygonBrick : public GameBrickItem {
public:
    void SetData(std::shared_ptr<BaseBrickData> brickData,
                 ActionCollisionBlock actionCollisionBlock) override;

    platform::PolygonCollider* m_polygonCollider = nullptr;
};

class GameCircleBrick : public GameBrickItem {
public:
    void SetData(std::shared_ptr<BaseBrickData> brickData,
                 ActionCollisionBlock actionCollisionBlock) override;
};

// Takes damage only while open; the field toggles it every turn.
class GameOpenCloseBrick : public GameBrickItem {
public:
    void SetData(std::shared_ptr<BaseBrickData> brickData,
                 ActionCollisionBlock actionCollisionBlock) override;
    void SetNextRound() override;

    platform::Node* m_objClose = nullptr;
    platform::Node* m_objOpen = nullptr;

private:
    void CheckOpenClose();
};

// See-through every other turn: balls pass and it takes no damage while transparent. No colour
// stages.
class GameTransparentBrick : public GameBrickItem {
public:
    static constexpr float kTransparentAlpha = 0.25f;

    void SetData(std::shared_ptr<BaseBrickData> brickData,
                 ActionCollisionBlock actionCollisionBlock) override;
    void SetHp() override;
    void SetNextRound() override;
    void AppearNewBlock() override;

    platform::BoxCollider* m_boxCollider = nullptr;

private:
    void CheckTransparent();
    float CurrentAlpha() const;
};

// Never breaks, never moves; no hit-point text and no hit reaction.
class GameUnbreakeBrick : public GameBrickItem {
public:
    void SetData(std::shared_ptr<BaseBrickData> brickData,
                 ActionCollisionBlock actionCollisionBlock) override;
    void SetHp() override;
    void CollisionEffect(bool) override {}
    void SetNextRound() override;
    void AppearNewBlock() override;
    void EffectReduceHpItem() override {}
};
