/*
 * Simulates particles on the CPU and turns them into draw items. Play resets the cycle, Update
 * feeds a time step to Advance, and Advance ages and moves the living before emitting new ones
 * through EmitOne. Collect only reads that state, applying the node's transform at draw time
 * unless particles already live in world space.
 */
#include "platform/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Node.h"
#include "platform/Time.h"

namespace platform {
namespace {

// Each system gets its own sequence; systems made in the same order repeat across runs.
uint64_t NextSeed() {
    static uint64_t counter = 0x9E3779B97F4A7C15ull;
    counter += 0x9E3779B97F4A7C15ull;
    // An xorshift state of zero would stay zero forever, so the lowest bit is forced on.
    return counter | 1;
}

Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
Color LerpColor(Color a, Color b, float t) {
    return a + (b - a) * t;
}

}  // namespace

ParticleSystem::ParticleSystem() : m_random(NextSeed()) {}
ParticleSystem::ParticleSystem(ParticleSettings settings)
    : m_settings(std::move(settings)), m_random(NextSeed()) {}

float ParticleSystem::Random01() {
    // xorshift64*: cheap and good enough for looks.
    m_random ^= m_random >> 12;
    m_random ^= m_random << 25;
    m_random ^= m_random >> 27;
    uint64_t v = m_random * 0x2545F4914F6CDD1Dull;
    // The top 24 bits fit a float exactly, so the result lies in 0..1 and never reaches 1.
    return static_cast<float>(v >> 40) / static_cast<float>(1ull << 24);
}

// Takes a draw even when min equals max, so fixed values also advance the sequence.
float ParticleSystem::RandomIn(ParticleRange range) {
    return Lerp(range.min, range.max, Random01());
}

void ParticleSystem::Play() {
    m_playing = true;
    m_cycleTime = 0;
    m_rateCarry = 0;
    m_nextBurst = 0;
    // Advance walks the bursts with a single index and stops at the first one not yet due, so they
    // must be in time order.
    std::sort(m_settings.bursts.begin(), m_settings.bursts.end(),
              [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    // Bursts at the very start go out at once, so a burst shown this frame is seen this frame.
    Advance(0);
}

void ParticleSystem::Stop(bool clear) {
    m_playing = false;
    if (clear) m_particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::OnEnable() {
    if (m_settings.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop(true);
}

void ParticleSystem::Update() {
    Advance(m_settings.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::EmitOne() {
    // At the cap, new particles are dropped rather than replacing old ones.
    if (static_cast<int>(m_particles.size()) >= m_settings.maxParticles) return;
    const ParticleSettings& s = m_settings;
    Particle p;
    // With arcStart 45, arc 90 and a draw of 0.5 the angle is 90 degrees, along +y.
    float angle = (s.arcStart + s.arc * Random01()) * kDeg2Rad;
    Vec2 dir{std::cos(angle), std::sin(angle)};
    p.position = dir * s.shapeRadius;
    p.velocity = dir * RandomIn(s.startSpeed);
    // World-space particles are converted once, at birth, and ignore later node movement. The
    // node's scale affects the starting offset but not the speed.
    if (s.worldSpace && node()) {
        p.position = node()->TransformPoint(Vec3(p.position, 0)).xy();
        p.velocity = node()->TransformDirection(p.velocity);
    }
    // The floor keeps Collect from dividing the age by zero.
    p.lifetime = std::max(RandomIn(s.startLifetime), 1e-3f);
    p.size = RandomIn(s.startSize);
    p.rotation = RandomIn(s.startRotation);
    p.angularVelocity = RandomIn(s.angularVelocity);
    p.color = LerpColor(s.startColor, s.startColorAlt, Random01());
    m_particles.push_back(p);
}

void ParticleSystem::Advance(float dt) {
    // Age and move what is alive.
    const ParticleSettings& s = m_settings;
    // Limited at 0 so that a long step stops a particle instead of reversing it: drag 4 over 0.5 s
    // would otherwise give a factor of -1.
    float keep = s.drag > 0 ? std::max(0.f, 1.f - s.drag * dt) : 1.f;
    for (Particle& p : m_particles) {
        p.age += dt;
        p.velocity = (p.velocity + s.gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    // Tested only after the ageing above, so particles left by Stop live out their time.
    if (!m_playing) return;
    float before = m_cycleTime;
    m_cycleTime += dt;
    // Bursts whose time has come in this step (a looping cycle may wrap more than once).
    for (;;) {
        // Each pass covers the cycle up to its end at most. With duration 1, rate 8 and a step
        // from 0.75 to 1.25, the first pass emits 2 for the last quarter and the second 2 for the
        // wrapped 0.25.
        float end = std::min(m_cycleTime, s.duration);
        while (m_nextBurst < s.bursts.size() && s.bursts[m_nextBurst].time <= end) {
            Emit(s.bursts[m_nextBurst].count);
            ++m_nextBurst;
        }
        if (s.rateOverTime > 0) {
            // The fraction is carried over: rate 5 over 0.25 s owes 1.25, emits 1 and keeps 0.25.
            // The inner min prevents a negative span if duration was shortened mid-cycle.
            m_rateCarry += s.rateOverTime * (end - std::min(before, end));
            int n = static_cast<int>(m_rateCarry);
            m_rateCarry -= static_cast<float>(n);
            Emit(n);
        }
        if (m_cycleTime < s.duration) break;
        // A looping cycle of zero length would never fall below its duration and would spin here
        // forever, so it ends after one pass.
        if (!s.loop || s.duration <= 0) {
            m_playing = false;
            break;
        }
        m_cycleTime -= s.duration;
        before = 0;
        m_nextBurst = 0;
    }
}

void ParticleSystem::Collect(const RenderView&, std::vector<DrawItem>& out) const {
    if (m_particles.empty()) return;
    const Node* n = node();
    const ParticleSettings& s = m_settings;
    std::shared_ptr<const Sprite> sprite = s.sprite ? s.sprite : Sprite::White();
    Vec2 spriteSize = s.sprite ? s.sprite->size() : Vec2{1, 1};
    float aspect = spriteSize.x > 0 ? spriteSize.y / spriteSize.x : 1.f;
    Vec3 scale = n->lossyScale();
    // Only the x scale counts, taken as an absolute value so that a mirrored node still draws its
    // particles.
    float sizeScale = s.worldSpace ? 1.f : std::fabs(scale.x);
    float nodeRotation = s.worldSpace ? 0.f : n->rotationZ();
    for (const Particle& p : m_particles) {
        float t = Clamp01(p.age / p.lifetime);
        Color c = Mul(Mul(color(), p.color), LerpColor(s.colorOverLifetimeStart, s.colorOverLifetimeEnd, t));
        float size = p.size * Lerp(s.sizeOverLifetimeStart, s.sizeOverLifetimeEnd, t) * sizeScale;
        if (c.a <= 0 || size <= 0) continue;
        DrawItem item = MakeItem(DrawKind::Sprite);
        item.color = c;
        item.sprite = sprite;
        item.spritePath = sprite->path();
        // The particle's size is the width, and the height follows the sprite's proportions: a 2
        // by 1 sprite at size 0.4 is drawn 0.4 by 0.2.
        item.size = {size, size * aspect};
        Vec2 velocity = p.velocity;
        if (s.worldSpace) {
            item.center = p.position;
        } else {
            item.center = n->TransformPoint(Vec3(p.position, 0)).xy();
            velocity = n->TransformDirection(velocity);
        }
        item.rotation = nodeRotation + p.rotation;
        // Replaces the particle's own rotation. The sprite's up axis already points at 90 degrees,
        // hence the subtraction: velocity (0, 1) gives 0. Nearly still particles have no usable
        // direction and keep their rotation.
        if (s.alignToVelocity && velocity.SqrLength() > 1e-8f)
            item.rotation = std::atan2(velocity.y, velocity.x) * kRad2Deg - 90.f;
        out.push_back(std::move(item));
    }
}

}  // namespace platform
