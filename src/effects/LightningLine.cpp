/*
 * Draws a jagged bolt between two nodes by giving the same points to two line renderers. Setting
 * the ends, enabling the behaviour and every third update lead to one rebuild, which reads the
 * nodes' world positions afresh and scatters the inner points. Between rebuilds the points stay
 * put, even if the ends move.
 */
#include "effects/LightningLine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/LineRenderer.h"
#include "platform/Node.h"

namespace {
constexpr float kSegment = 0.22f;  // world units between kinks
constexpr float kJitter = 0.12f;   // largest sideways offset of a kink
uint32_t g_lineSeed = 0x6D2B79F5u;
}  // namespace

// The shared seed advances for each new bolt, so bolts created together do not flicker in step.
LightningLine::LightningLine(platform::LineRenderer* glow, platform::LineRenderer* core)
    : m_glow(glow), m_core(core), m_noise(g_lineSeed += 0x9E3779B9u) {}

void LightningLine::SetEnds(platform::Node* start, platform::Node* end) {
    m_start = start;
    m_end = end;
    Rebuild();
}

void LightningLine::OnEnable() {
    m_frame = 0;
    Rebuild();
}

void LightningLine::Update() {
    if (++m_frame % kFramesPerFlicker == 0) Rebuild();
}

float LightningLine::Noise() {
    // A private sequence: the bolt's shape is decoration, not a game draw. Result in [-1, 1].
    m_noise ^= m_noise << 13;
    m_noise ^= m_noise >> 17;
    m_noise ^= m_noise << 5;
    return static_cast<float>(m_noise & 0xFFFFFF) / static_cast<float>(0x7FFFFF) - 1.f;
}

// Without both ends the lines keep their last points, so a bolt may be enabled before SetEnds.
void LightningLine::Rebuild() {
    platform::Node* start = m_start.get();
    platform::Node* end = m_end.get();
    if (!start || !end) return;
    platform::Vec3 a = start->position();
    platform::Vec3 b = end->position();
    platform::Vec2 d = (b - a).xy();
    float length = d.Length();
    // A length of 1.0 gives 4 pieces and 5 points; below 0.44 there is one piece and the bolt is
    // straight.
    int kinks = std::max(1, static_cast<int>(length / kSegment));
    // Unit vector across the bolt; the test avoids dividing by zero when the ends coincide.
    platform::Vec2 side = length > 0 ? platform::Vec2{-d.y / length, d.x / length} : platform::Vec2{};
    std::vector<platform::Vec3> points;
    points.reserve(static_cast<size_t>(kinks) + 1);
    for (int i = 0; i <= kinks; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(kinks);
        platform::Vec3 p = platform::Vec3::Lerp(a, b, t);
        if (i > 0 && i < kinks) {
            // Kinks swing less near the ends so the bolt meets both bricks.
            float taper = std::sin(t * platform::kPi);
            platform::Vec2 off = side * (Noise() * kJitter * (0.4f + 0.6f * taper));
            p += platform::Vec3(off, 0);
        }
        points.push_back(p);
    }
    m_glow->SetPositions(points);
    // The points are moved only after the glow line has been given them.
    m_core->SetPositions(std::move(points));
}
