#pragma once
// The bomb brick of a bomb level: a dynamite block of width x height cells. It stays invisible
// until its fade-in or its entry flight runs, keeps its colour, flashes dark when hit, and when it
// breaks the round sets off the big bomb.
//
// Extra parts: Root/FirstEffect (m_transRootFirstEffect), the part that flies in, with the
// sprite and the text under it.
#include "field/GameBrickItem.h"

namespace platform {
class BoxCollider;
}

class GameBombBrick : public GameBrickItem {
public:
    void SetData(std::shared_ptr<BaseBrickData> brickData,
                 ActionCollisionBlock actionCollisionBlock) override;
    void SetHp() override;
    void AppearNewBlock() override;
    void CollisionEffect(bool isSplash) override;
    void SetNextRound() override;
    // Routine: the entry flight at the start of a bomb level.
    platform::Routine ShowFirstEffect();

    void OnEnable() override;
    void OnDisable() override;

    platform::Node* m_transRootFirstEffect = nullptr;
    platform::AnimationCurve m_curveAppearEffect;  // overshooting scale curve of the entry flight
    platform::BoxCollider* m_boxCollider = nullptr;

private:
    platform::Routine BombFlash();
    void ResetLook();
};
