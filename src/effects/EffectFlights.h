#pragma once
// The listed flights of rewards and new tiles: a gem to the gem counter ("EffectGetGem"), a
// splash energy point to the splash gauge ("EffectGetSplashPoint"), a new laser tile to its cell
// ("EffectAddLaser") and the token of a touched add-ball tile ("EffectBuffAddBall"). Each runs on
// game time and, at its end, calls its completion and is gone (see each class for the order).
#include <functional>

#include "effects/EffectListed.h"
#include "platform/MathTypes.h"
#include "platform/Routine.h"
#include "tables/BuffType.h"

namespace platform {
class Node;
class SpriteRenderer;
}  // namespace platform

// Pops (scale 1 -> 4 -> 1 over 0.5 s), flies along a small arc to the target over 0.5 s, then
// plays "gemstoneLanding", shows its sparkle and bounces its gem (0.8 -> 1 -> 0.8 over 0.2 s);
// then onComplete, and it is gone.
class EffectGetGem : public EffectListed {
public:
    platform::Node* m_objParticle = nullptr;
    platform::Node* m_transGem = nullptr;

    // target: local position in the effect's parent (z kept from the effect).
    void ShowEffect(platform::Vec3 target, std::function<void()> onComplete);

private:
    platform::Routine Play(platform::Vec3 target, std::function<void()> onComplete);
};

// Grows 1 -> 2 over 0.3 s, then flies at 20 units per second to (3.25, -0.95, -200) while
// shrinking back to 1 over the same time; on arrival "energyGathering", onComplete, gone.
class EffectGetSplashPoint : public EffectListed {
public:
    static constexpr platform::Vec3 kTarget{3.25f, -0.95f, -200.f};

    void ShowEffect(std::function<void()> onComplete);

private:
    platform::Routine Play(std::function<void()> onComplete);
};

// Shows its laser parts as on a tile of `type`, flies along a small arc to the target cell over
// 0.5 s while growing 0.5 -> 0.7; on arrival "laserScatter" and a snap 0.7 -> 1 over 0.1 s; then
// it is gone, then onComplete.
class EffectAddLaser : public EffectListed {
public:
    platform::Node* m_objLaserVertical = nullptr;
    platform::Node* m_objLaserHorizontal = nullptr;

    void ShowEffect(BUFF_TYPE type, platform::Vec3 target, std::function<void()> onComplete);
    // The tile's look: the vertical part hidden for LASER_LEFTRIGHT, the horizontal one for
    // LASER_UPDOWN; turned 45 / 135 degrees for LASER_X, else 0 / 90.
    void SetType(BUFF_TYPE type);

private:
    platform::Routine Play(platform::Vec3 target, std::function<void()> onComplete);
};

// Drops straight down to row 0 at 15 units per second and reports that it landed; gathering
// then moves it sideways (world space) to the launch point's x at 10 units per second after
// 0.1 s, reports its tile type and it is gone.
class EffectBuffAddBall : public EffectListed {
public:
    using OnLanded = std::function<void(EffectBuffAddBall*)>;
    using OnGathered = std::function<void(BUFF_TYPE)>;

    platform::SpriteRenderer* m_spriteRenderer = nullptr;

    void ShowEffect(BUFF_TYPE type, OnLanded onComplete);
    // Starts the gathering; false (and nothing happens) while it still falls or already gathers.
    bool Gather(platform::Vec3 target, OnGathered onComplete);

    BUFF_TYPE type() const { return m_type; }
    bool isLanded() const { return m_isLanded; }
    bool isGathering() const { return m_isGathering; }

private:
    void CallbackLanded(OnLanded onComplete);
    void CallbackGathered(OnGathered onComplete);

    BUFF_TYPE m_type = BUFF_TYPE::NONE;
    bool m_isLanded = false;
    bool m_isGathering = false;
};
