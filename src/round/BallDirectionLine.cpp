/*
 * Draws the aiming path as a row of pooled dot sprites. The setters store their values and raise
 * m_isChange, as OnEnable does; the next Update clears it, finds the path's two ends with one
 * circle cast and places the dots between them. The launch point is read from the node's position
 * at that moment, and moving the node does not raise the flag by itself.
 */
#include "round/BallDirectionLine.h"

#include <algorithm>

#include "platform/Layers.h"
#include "platform/Node.h"
#include "platform/PhysicsQueries.h"
#include "platform/SpriteRenderer.h"
#include "round/GameLayers.h"
#include "round/IngameData.h"

namespace {

using platform::Vec2;
using platform::Vec3;

constexpr float kGuideDistance = 8.f;  // the tutorial hand's straight cast
constexpr float kMissDistance = 2.f;   // a cast that hits nothing still ends here
constexpr float kMinRadius = 0.01f;
constexpr int kSortOrder = 30;  // over the bricks it passes

}  // namespace

void BallDirectionLine::ChangeDistance() {
    m_maskLayers = platform::Layers::Bit(GameLayers::wall) | platform::Layers::Bit(GameLayers::end);
    m_curveCount = 1;
    m_isChange = true;
}

void BallDirectionLine::SetRadius(float radius) {
    // A mapX of 0 or less falls back to 11, which also avoids a division by zero. A table radius
    // of 11 gives 0.11 at mapX 11 and 0.055 at mapX 22.
    const int mapX = Data::Ingame().mapX > 0 ? Data::Ingame().mapX : 11;
    m_radius = radius / 100.f * (11.f / static_cast<float>(mapX));
    m_isChange = true;
}

void BallDirectionLine::SetDirectionPosition(Vec2 direction, bool isGuide) {
    m_isGuide = isGuide;
    if ((direction - m_direction).SqrLength() < 9.9999994e-11f) return;
    m_direction = direction;
    m_isChange = true;
}

void BallDirectionLine::Update() {
    if (!m_isChange) return;
    m_isChange = false;
    Recompute();
    Draw();
}

void BallDirectionLine::Recompute() {
    m_points.clear();
    const Vec3 origin = node()->position();
    const Vec2 o{origin.x, origin.y};
    const Vec2 d = m_direction.Normalized();
    // The points are already cleared, so a zero direction leaves no path and Draw hides every dot.
    if (d.SqrLength() == 0) return;
    const float length = m_isGuide ? kGuideDistance : kDistance;
    // Until ChangeDistance has set the mask, the cast tests all layers.
    const uint32_t mask = m_maskLayers ? m_maskLayers : platform::Layers::kAll;
    Vec2 end = o + d * (m_isGuide ? kGuideDistance : kMissDistance);
    // The centroid is the circle's centre at contact, so the line ends where the ball's centre
    // would be, a radius short of a wall hit head-on.
    if (auto hit = platform::Physics::CircleCast(o, std::max(m_radius, kMinRadius), d, length, mask,
                                                 platform::QueryTriggers::Ignore))
        end = hit->centroid;
    Vec2 start = o;
    // A path of 0.3 or shorter starts at the launch point, as the offset would put the start at or
    // past the end.
    if ((end - o).Length() > kStartOffset) start = o + d * kStartOffset;
    m_points.push_back({start.x, start.y, origin.z});
    m_points.push_back({end.x, end.y, origin.z});
}

platform::SpriteRenderer* BallDirectionLine::TakeDot(size_t index) {
    while (m_dots.size() <= index) {
        platform::Node* dot = platform::Node::Create("Dot", node());
        auto* sprite = dot->AddBehaviour<platform::SpriteRenderer>();
        sprite->SetSprite("guide/aim_dot");
        sprite->SetSize({kDotSize, kDotSize});
        sprite->SetSortingOrder(kSortOrder);
        m_dots.push_back(sprite);
    }
    return m_dots[index];
}

void BallDirectionLine::Draw() {
    size_t used = 0;
    if (m_points.size() >= 2) {
        const Vec3 a = m_points[0], b = m_points[1];
        const Vec2 seg{b.x - a.x, b.y - a.y};
        // A length of 1.7 gives dots at 0, 0.5, 1.0 and 1.5, four in all.
        const float length = seg.Length();
        const Vec2 d = seg.Normalized();
        // A dot at the start, then one every kGap while short of the end.
        for (float t = 0; t < length; t += kGap) {
            platform::SpriteRenderer* dot = TakeDot(used++);
            dot->node()->SetActive(true);
            dot->node()->SetPosition({a.x + d.x * t, a.y + d.y * t, a.z - 1});
        }
    }
    // The pool never shrinks, so dots left from a longer path are switched off here.
    for (size_t i = used; i < m_dots.size(); ++i) m_dots[i]->node()->SetActive(false);
}

int BallDirectionLine::VisibleDotCount() const {
    int n = 0;
    for (auto* dot : m_dots)
        if (dot->node()->activeSelf()) ++n;
    return n;
}
