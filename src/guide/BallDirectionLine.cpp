#include "guide/BallDirectionLine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "guide/GuideLineDontMove.h"
#include "platform/Layers.h"
#include "platform/Node.h"
#include "platform/PhysicsQueries.h"
#include "tables/GameLayers.h"
#include "tables/IngameData.h"

namespace {

using platform::Vec2;
using platform::Vec3;

constexpr float kGuideDistance = 8.f;    // the tutorial hand's one straight cast
constexpr float kStubDistance = 1.0f;    // a cast after the last bounce the path may show
constexpr float kMissDistance = 2.0f;    // a cast that hits nothing still ends this far on
constexpr float kBounceMargin = 0.1f;    // kept off the remaining length after a bounce
constexpr float kStartOffset = 0.3f;     // the drawing starts this far from the ball
constexpr float kClearAreaReach = 1.5f;  // a clear area entered further along is not avoided
constexpr float kClearAreaGap = 0.08f;   // between the clear area and the first dot
constexpr float kSameDirection = 9.9999994e-11f;

// Where the centre of a circle of radius r moving from `origin` along unit `d` (at most `length`)
// is when it touches `hit`: Q is the point of the segment closest to the hit, h its distance.
Vec2 ContactCenter(Vec2 origin, Vec2 d, float length, Vec2 hit, float r) {
    const float along = std::clamp(Vec2::Dot(hit - origin, d), 0.f, length);
    const Vec2 q = origin + d * along;
    const float h = (hit - q).Length();
    return q - d * std::sqrt(std::max(r * r - h * h, 0.f));
}

}  // namespace

void BallDirectionLine::ChangeDistance() {
    m_maskLayers = platform::Layers::Bit(GameLayers::wall) | platform::Layers::Bit(GameLayers::end);
    m_curveCount = 1;
    m_isChange = true;
}

void BallDirectionLine::SetRadius(float radius) {
    const int mapX = Data::Ingame().mapX > 0 ? Data::Ingame().mapX : 11;
    m_radius = radius / 100.f * (11.f / static_cast<float>(mapX));
    m_isChange = true;
}

void BallDirectionLine::SetDirectionPosition(Vec2 direction, bool isGuide) {
    m_isGuide = isGuide;
    if ((direction - m_direction).SqrLength() < kSameDirection) return;
    m_direction = direction;
    m_isChange = true;
}

void BallDirectionLine::SetClearArea(Vec2 min, Vec2 max) {
    if (min.x == m_clearMin.x && min.y == m_clearMin.y && max.x == m_clearMax.x && max.y == m_clearMax.y)
        return;
    m_clearMin = min;
    m_clearMax = max;
    m_isChange = true;
}

void BallDirectionLine::Update() {
    const Vec3 origin = node()->position();
    if (!m_isChange && origin.x == m_lastOrigin.x && origin.y == m_lastOrigin.y) return;
    m_isChange = false;
    Recompute();
    if (m_guideLineDontMove) m_guideLineDontMove->SetPosition(m_arrayPoints);
}

void BallDirectionLine::Recompute() {
    m_arrayPoints.fill({});
    m_arrayIndex = 0;
    const Vec3 origin = node()->position();
    m_lastOrigin = origin;
    const Vec2 start{origin.x, origin.y};
    AddPoint(start);
    const Vec2 d = m_direction.Normalized();
    if (d.SqrLength() > 0) Cast(start, d, m_distance, 0);

    // The drawing keeps clear of the ball.
    if (m_arrayIndex >= 2) {
        const Vec2 first = m_arrayPoints[0].xy();
        const Vec2 toward = (m_arrayPoints[1].xy() - first).Normalized();
        float start = kStartOffset;
        // And of the clear area, when the first segment runs into it near its start.
        if (m_clearMin.x <= m_clearMax.x && m_clearMin.y <= m_clearMax.y) {
            float enter = 0, leave = std::numeric_limits<float>::max();
            bool crosses = true;
            for (int axis = 0; axis < 2 && crosses; ++axis) {
                const float p = axis == 0 ? first.x : first.y, v = axis == 0 ? toward.x : toward.y;
                const float lo = axis == 0 ? m_clearMin.x : m_clearMin.y,
                            hi = axis == 0 ? m_clearMax.x : m_clearMax.y;
                if (std::fabs(v) < 1e-6f) {
                    crosses = p >= lo && p <= hi;
                    continue;
                }
                float t0 = (lo - p) / v, t1 = (hi - p) / v;
                if (t0 > t1) std::swap(t0, t1);
                enter = std::max(enter, t0);
                leave = std::min(leave, t1);
            }
            const float segment = (m_arrayPoints[1].xy() - first).Length();
            if (crosses && enter <= leave && enter < kClearAreaReach && leave + kClearAreaGap < segment)
                start = std::max(start, leave + kClearAreaGap);
        }
        m_arrayPoints[0] = GuidePointData(first + toward * start);
    }
}

void BallDirectionLine::AddPoint(Vec2 point) {
    if (m_arrayIndex >= kMaxPoints) return;
    m_arrayPoints[static_cast<size_t>(m_arrayIndex++)] = GuidePointData(point);
}

void BallDirectionLine::Cast(Vec2 origin, Vec2 d, float distance, int curve) {
    const float length = m_isGuide ? kGuideDistance : (curve < m_curveCount ? distance : kStubDistance);
    const uint32_t mask =
        m_maskLayers ? m_maskLayers
                     : platform::Layers::Bit(GameLayers::wall) | platform::Layers::Bit(GameLayers::end);
    auto hit =
        platform::Physics::CircleCast(origin, m_radius, d, length, mask, platform::QueryTriggers::Ignore);
    if (!hit) {
        AddPoint(origin + d * (m_isGuide ? kGuideDistance : kMissDistance));
        return;
    }
    const Vec2 center = ContactCenter(origin, d, length, hit->point, m_radius);
    AddPoint(center);
    const float remaining = length - (center - origin).Length() - kBounceMargin;
    const platform::Node* other = hit->node.get();
    // Only a wall bounces the path; the floor ends it.
    if (curve < m_curveCount && other && other->layer() == GameLayers::wall && remaining > 0 && !m_isGuide) {
        const Vec2 n = hit->normal;
        const Vec2 reflected = (d - n * (2 * Vec2::Dot(d, n))).Normalized();
        Cast(center, reflected, remaining, curve + 1);
    }
}

int BallDirectionLine::VisibleDotCount() const {
    return m_guideLineDontMove ? m_guideLineDontMove->CountDotsInUse() : 0;
}
