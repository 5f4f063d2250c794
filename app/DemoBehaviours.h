#pragma once
// The behaviours of the developer scene: a field of bricks that count down their hit points,
// balls that keep their speed, a launcher the pointer aims, and the camera fitting.
#include <memory>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/Behaviour.h"
#include "platform/Input.h"
#include "platform/LineRenderer.h"
#include "platform/MathTypes.h"
#include "platform/PhysicsBody.h"
#include "platform/Routine.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"

namespace app {

// The world camera's half-height: 6.4 units, more on screens narrower than 9:16, so the field
// is always at least 7.2 units wide. Applied when made and again when the window is resized.
class DemoCameraFit : public platform::Behaviour {
public:
    static float HalfHeightFor(int width, int height);
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply();
};

class DemoField;

class DemoBrick : public platform::Behaviour {
public:
    DemoBrick(DemoField* field, int hp, platform::SpriteRenderer* look, platform::TextRenderer* text,
              platform::Color tint)
        : m_field(field), m_hp(hp), m_look(look), m_text(text), m_tint(tint) {}
    void Start() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

private:
    platform::Routine Flash();
    DemoField* m_field;
    int m_hp;
    platform::SpriteRenderer* m_look;
    platform::TextRenderer* m_text;
    platform::Color m_tint;
    platform::RoutineHandle m_coroutineFlash;
};

class DemoBall : public platform::Behaviour {
public:
    static constexpr float kSpeed = 9.f;
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    // From a point local to the field, along a direction.
    void Launch(platform::Vec2 from, platform::Vec2 direction);

private:
    // Keeps the speed and steers away from flight that is nearly level (which would take ages
    // to come back).
    void KeepSpeed();
    platform::PhysicsBody* m_body = nullptr;
};

struct DemoFieldLayout {
    platform::Vec2 launchPoint;                      // local to the field
    float left = 0, right = 0, bottom = 0, top = 0;  // the inside of the walls, local
};

// On the field root: makes the bricks, refills them when all are broken, fires the volleys and
// follows the pointer to aim.
class DemoField : public platform::Behaviour {
public:
    DemoField(DemoFieldLayout layout, std::vector<DemoBall*> balls, platform::LineRenderer* aim)
        : m_layout(layout), m_balls(std::move(balls)), m_aim(aim) {}

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void BrickBroken();
    void PlayImpact();
    const DemoFieldLayout& layout() const { return m_layout; }

private:
    void SpawnRows();
    void ShowAim(platform::Vec3 worldPointer);
    platform::Routine Volley(platform::Vec2 direction, bool fan);
    platform::Routine Refill();

    DemoFieldLayout m_layout;
    std::vector<DemoBall*> m_balls;
    platform::LineRenderer* m_aim;
    platform::AudioSource* m_impact = nullptr;
    double m_lastImpact = -1;
    int m_bricks = 0;
    platform::Vec2 m_aimDirection{0, 1};
    platform::RoutineHandle m_coroutineVolley;
    platform::RoutineHandle m_coroutineRefill;
};

}  // namespace app
