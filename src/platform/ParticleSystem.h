#pragma once
// A particle effect: a renderer that emits small sprites from its node and moves them itself.
//
// Emission: bursts (a count at a time into the cycle) and a steady rate per second, over a cycle
// of `duration` seconds that repeats when `loop` is set. Each particle gets a lifetime, speed,
// size, rotation and colour drawn from the settings' ranges, starts on a circle of `shapeRadius`
// about the node and flies outwards within the arc of directions; gravity and drag act on it and
// its colour and size follow the over-life keys. Particles move in the node's local space (they
// follow the node) unless `worldSpace` is set.
//
// Time is the game's (frozen while the time scale is 0) unless `useUnscaledTime`. The look is
// cosmetic: draws come from the system's own random sequence, never from the game's, so adding
// an effect does not change what the game's seeded draws produce.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/MathTypes.h"
#include "platform/Renderer.h"
#include "platform/Sprite.h"

namespace platform {

struct ParticleRange {
    float min = 0, max = 0;
    constexpr ParticleRange() = default;
    constexpr ParticleRange(float value) : min(value), max(value) {}
    constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 0;
};

struct ParticleSettings {
    std::shared_ptr<const Sprite> sprite;  // nullptr draws white squares
    float duration = 1;                    // seconds of one emission cycle
    bool loop = false;
    bool playOnAwake = true;  // starts playing whenever the node becomes active
    bool worldSpace = false;
    bool useUnscaledTime = false;
    int maxParticles = 200;

    ParticleRange startLifetime{1};    // seconds
    ParticleRange startSpeed{1};       // units per second
    ParticleRange startSize{0.1f};     // world units (before the node's scale)
    ParticleRange startRotation{0};    // degrees
    ParticleRange angularVelocity{0};  // degrees per second
    Color startColor = Color::White();
    Color startColorAlt = Color::White();  // each particle picks a colour between the two

    float shapeRadius = 0;         // particles start on a circle of this radius
    float arcStart = 0;            // degrees, 0 = +x, counter-clockwise
    float arc = 360;               // degrees of directions from arcStart
    bool alignToVelocity = false;  // the sprite's up axis follows the velocity

    Vec2 gravity{};  // units per second squared
    float drag = 0;  // fraction of velocity lost per second

    float rateOverTime = 0;  // particles per second while the cycle runs
    std::vector<ParticleBurst> bursts;

    Color colorOverLifetimeStart = Color::White();  // multiplies the particle's colour at birth...
    Color colorOverLifetimeEnd = Color::White();    // ...and at death, linearly in between
    float sizeOverLifetimeStart = 1;                // multiplies the start size at birth...
    float sizeOverLifetimeEnd = 1;                  // ...and at death
};

class ParticleSystem : public Renderer {
public:
    ParticleSystem();
    explicit ParticleSystem(ParticleSettings settings);

    ParticleSettings& settings() { return m_settings; }
    const ParticleSettings& settings() const { return m_settings; }

    // Restarts the cycle (bursts from the top); particles alive stay.
    void Play();
    // Stops emitting; with clear the particles vanish too, else they live out their lives.
    void Stop(bool clear = false);
    void Clear() { m_particles.clear(); }
    // Emits `count` particles at once, playing or not.
    void Emit(int count);

    bool isPlaying() const { return m_playing; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    // Playing, or particles still alive.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Collect(const RenderView& view, std::vector<DrawItem>& out) const override;

    // The particles as they are now (positions in the simulation space), for tests.
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
        float rotation = 0;
        float angularVelocity = 0;
        Color color;
    };
    const std::vector<Particle>& particles() const { return m_particles; }

private:
    void Advance(float dt);
    void EmitOne();
    float Random01();
    float RandomIn(ParticleRange range);

    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    bool m_playing = false;
    float m_cycleTime = 0;
    float m_rateCarry = 0;  // fractional particles owed by the steady rate
    size_t m_nextBurst = 0;
    uint64_t m_random;
};

}  // namespace platform
