/*
 * Makes the developer scene move. DemoField spawns the bricks and launches the balls one after
 * another from a coroutine; from then on physics contacts drive the play. A ball's hit lowers a
 * brick's count, the brick reports back to the field for sound and counting, and the last broken
 * brick starts a delayed refill. Balls find their field through their parent node, so they must be
 * its direct children. Pointer events set the aim, and a release replaces the running volley.
 */
#include "DemoBehaviours.h"

#include <cmath>
#include <string>

#include "DemoArt.h"
#include "platform/AudioClip.h"
#include "platform/Camera.h"
#include "platform/ColliderShapes.h"
#include "platform/Node.h"
#include "platform/PhysicsTypes.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "tables/GameLayers.h"

namespace app {
using namespace platform;

namespace {
// Column count and pitch must agree with the same constants in DemoScene.cpp, which place the
// walls. The last row's centre is at 12 * 0.65 + 0.32 = 8.12, so its colliders end at 8.44, just
// under the top wall at 8.45.
constexpr int kColumns = 11;
constexpr float kGap = 0.65f;         // cell pitch
constexpr float kBrickImage = 0.63f;  // picture size of a brick
constexpr float kBrickArea = 0.64f;   // collider size of a brick
constexpr int kFirstRow = 7, kLastRow = 12;
}  // namespace

// ---- camera --------------------------------------------------------------------------------

float DemoCameraFit::HalfHeightFor(int width, int height) {
    // The casts prevent integer division, and width must not be 0. For 1080x2400 the ratio is
    // 2.222, giving a half-height of 8.0 and so a visible width of 7.2 units.
    float a = static_cast<float>(height) / static_cast<float>(width);
    return a > 1.7777778f ? a / 1.7777778f * 6.4f : 6.4f;
}

void DemoCameraFit::Awake() {
    Apply();
    Screen::onResize.Subscribe(this, [this] { Apply(); });
}

void DemoCameraFit::OnDestroy() {
    // The resize callback captures this, so it must be removed before the behaviour is gone.
    Screen::onResize.Unsubscribe(this);
}

void DemoCameraFit::Apply() {
    if (auto* cam = node()->GetBehaviour<Camera>())
        cam->SetOrthographicSize(HalfHeightFor(Screen::width(), Screen::height()));
}

// ---- bricks --------------------------------------------------------------------------------

void DemoBrick::Start() {
    m_text->SetText(std::to_string(m_hp));
}

void DemoBrick::OnCollisionEnter(const Collision& collision) {
    // The first test ignores contacts that arrive after the last hit point is lost, so a brick is
    // reported broken once.
    if (m_hp <= 0 || collision.layer != GameLayers::ball) return;
    --m_hp;
    m_field->PlayImpact();
    if (m_hp == 0) {
        node()->Destroy();
        m_field->BrickBroken();
        return;
    }
    m_text->SetText(std::to_string(m_hp));
    // Stops an earlier flash, whose end would otherwise restore the tint in the middle of the new
    // one.
    StopRoutine(m_coroutineFlash);
    m_coroutineFlash = StartRoutine(Flash());
}

Routine DemoBrick::Flash() {
    // Moves each channel 60% of the way to white: 0.5 becomes 0.8. Starting from m_tint, not the
    // current colour, keeps quick hits from adding up.
    m_look->SetColor(m_tint + (Color::White() - m_tint) * 0.6f);
    co_await WaitSeconds(0.06);
    m_look->SetColor(m_tint);
}

// ---- balls ---------------------------------------------------------------------------------

void DemoBall::Awake() {
    m_body = node()->GetBehaviour<PhysicsBody>();
}

void DemoBall::Launch(Vec2 from, Vec2 direction) {
    // Keeps the ball's own z, so a launch does not change its depth.
    node()->SetLocalPosition({from.x, from.y, node()->localPosition().z});
    m_body->SetVelocity(direction.Normalized() * kSpeed);
}

void DemoBall::KeepSpeed() {
    Vec2 v = m_body->velocity();
    // A ball at rest has no direction to normalise, so it gets a random upward one.
    if (v.SqrLength() < 1e-6f) v = {Random::Range(-1.f, 1.f), 1.f};
    v = v.Normalized();
    // Works on the unit vector: (0.995, 0.1) becomes (0.995, 0.2) and, normalised again, about
    // (0.98, 0.197). Exactly level flight is turned upwards.
    if (std::fabs(v.y) < 0.2f) {
        v.y = v.y < 0 ? -0.2f : 0.2f;
        v = v.Normalized();
    }
    m_body->SetVelocity(v * kSpeed);
}

void DemoBall::OnCollisionEnter(const Collision&) {
    KeepSpeed();
}

void DemoBall::FixedUpdate() {
    // A ball that got outside the walls (it should not) starts again at the launch point.
    const DemoField* field = node()->parent() ? node()->parent()->GetBehaviour<DemoField>() : nullptr;
    if (!field) return;
    const DemoFieldLayout& l = field->layout();
    Vec3 p = node()->localPosition();
    if (p.x < l.left - 0.5f || p.x > l.right + 0.5f || p.y < l.bottom - 0.5f || p.y > l.top + 0.5f) {
        node()->SetLocalPosition({l.launchPoint.x, l.launchPoint.y, p.z});
        // Sideways at most 0.5 against 1 up, so the restart is within about 27 degrees of
        // vertical.
        m_body->SetVelocity(Vec2{Random::Range(-0.5f, 0.5f), 1.f}.Normalized() * kSpeed);
    }
}

// ---- field ---------------------------------------------------------------------------------

void DemoField::Start() {
    Node* sound = Node::Create("Source 01", node());
    m_impact = sound->AddBehaviour<AudioSource>();
    m_impact->SetClip(AudioClip::Load("Sounds/brickImpact"));
    m_impact->SetVolume(0.6f);
    SpawnRows();
    // The direction is a placeholder, since a fan works out its own angle for each ball.
    m_coroutineVolley = StartRoutine(Volley({0, 1}, true));
}

void DemoField::OnEnable() {
    Input::onPointerDown.Subscribe(this, [this](const Input::PointerEvent& e) { ShowAim(e.worldPosition); });
    Input::onPointerDrag.Subscribe(this, [this](const Input::PointerEvent& e) { ShowAim(e.worldPosition); });
    Input::onPointerUp.Subscribe(this, [this](const Input::PointerEvent&) {
        m_aim->SetEnabled(false);
        // Without this, two volleys would launch the same balls in turn. Balls already flying are
        // called back to the launch point as the new volley reaches them.
        StopRoutine(m_coroutineVolley);
        m_coroutineVolley = StartRoutine(Volley(m_aimDirection, false));
    });
}

void DemoField::OnDisable() {
    Input::onPointerDown.Unsubscribe(this);
    Input::onPointerDrag.Unsubscribe(this);
    Input::onPointerUp.Unsubscribe(this);
}

void DemoField::ShowAim(Vec3 worldPointer) {
    Vec2 from = node()->TransformPoint({m_layout.launchPoint.x, m_layout.launchPoint.y, 0}).xy();
    Vec2 d = worldPointer.xy() - from;
    // Aim upwards only, never flatter than about 10 degrees.
    if (d.y < 0.18f * std::fabs(d.x) || d.SqrLength() < 1e-4f) d = {d.x, 0.18f * std::fabs(d.x) + 1e-3f};
    // The raised y is never zero, so even a pointer right on the launch point gives a usable
    // direction, straight up. A pointer at (2, -1) from the launch point is aimed along (2,
    // 0.361).
    m_aimDirection = d.Normalized();
    m_aim->SetPositions({{from.x, from.y, 0}, Vec3(from + m_aimDirection * 4.5f, 0)});
    m_aim->SetEnabled(true);
}

void DemoField::SpawnRows() {
    m_bricks = 0;
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            if (Random::Range(0, 100) < 25) continue;
            // The upper argument grows by 6 a row, from 6 in the lowest to 36 in the highest, so
            // tougher bricks tend to sit further up.
            int hp = Random::Range(1, 6 + (row - kFirstRow) * 6);
            // The colour changes every four hit points: 1 to 4 use colour 0, 5 to 8 colour 1, and
            // 33 to 36 colour 8, the last one.
            DemoArt::Look look = DemoArt::Brick((hp - 1) / 4 % DemoArt::kBrickColours);
            Node* brick = Node::Create("Brick", node());
            brick->SetLayer(GameLayers::block);
            brick->SetLocalPosition({kGap * col, kGap * row + 0.32f, 0});
            auto* collider = brick->AddBehaviour<BoxCollider>(Vec2{kBrickArea, kBrickArea});
            collider->SetFriction(0);
            collider->SetRestitution(1);
            auto* sprite = brick->AddBehaviour<SpriteRenderer>(look.sprite);
            sprite->SetSize({kBrickImage, kBrickImage});
            sprite->SetColor(look.tint);
            sprite->SetSortingOrder(1);
            Node* label = Node::Create("Hp", brick);
            auto* text = label->AddBehaviour<TextRenderer>();
            text->SetFontSize(0.24f);
            text->SetSortingOrder(2);
            // Added after the sprite and label because it keeps pointers to both.
            brick->AddBehaviour<DemoBrick>(this, hp, sprite, text, look.tint);
            ++m_bricks;
        }
    }
}

void DemoField::BrickBroken() {
    // A refill that is already waiting is left to finish, so rows are not spawned twice.
    if (--m_bricks > 0 || m_coroutineRefill.IsRunning()) return;
    m_coroutineRefill = StartRoutine(Refill());
}

Routine DemoField::Refill() {
    co_await WaitSeconds(1.0);
    SpawnRows();
}

void DemoField::PlayImpact() {
    // Hits come in bursts; one impact sound per 50 ms is enough to hear them.
    double now = Time::realtimeSinceStartup();
    // m_lastImpact starts at -1, so a hit at time 0 is still heard.
    if (now < m_lastImpact + 0.05) return;
    m_lastImpact = now;
    m_impact->Play();
}

// The direction is taken by value, so aiming again during the volley does not bend the balls still
// to come.
Routine DemoField::Volley(Vec2 direction, bool fan) {
    for (size_t i = 0; i < m_balls.size(); ++i) {
        Vec2 d = direction;
        if (fan) {
            // The opening volley spreads across the field, from the left to the right.
            float t =
                m_balls.size() > 1 ? static_cast<float>(i) / static_cast<float>(m_balls.size() - 1) : 0.5f;
            // Angles run from 155 degrees for the first ball to 25 for the last; a single ball has
            // t = 0.5 and goes straight up at 90.
            float angle = (155.f - 130.f * t) * kDeg2Rad;
            d = {std::cos(angle), std::sin(angle)};
        }
        m_balls[i]->Launch(m_layout.launchPoint, d);
        // At 0.05 s a ball, the scene's 36 balls take about 1.8 s to leave.
        co_await WaitSeconds(0.05);
    }
}

}  // namespace app
