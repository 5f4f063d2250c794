/*
 * Turns a list of path points into placed markers. SetPosition first returns the markers in use to
 * their pools, then takes them again segment by segment, so the picture is rebuilt whole and
 * nothing stays from the previous path. Take and ReturnAll keep a marker's list and its parent in
 * step, so both must change together.
 */
#include "guide/GuideLineDontMove.h"

#include <cmath>

#include "platform/Node.h"

namespace {

using platform::Vec2;

constexpr float kArrowOffset = 0.05f;  // the arrow sits this far along the first segment
constexpr float kBounceScale = 2.f;

}  // namespace

void GuideLineDontMove::EnsureContainers() {
    // m_transHide stands for both containers, which are made together, so repeated calls do
    // nothing.
    if (m_transHide) return;
    m_transHide = platform::Node::Create("Hide", node());
    m_transHide->SetActive(false);
    m_transShow = platform::Node::Create("Show", node());
}

int GuideLineDontMove::CountMarkers() const {
    size_t n = 0;
    for (const Pool* p : {&m_aim, &m_aimHalf, &m_bigAim}) n += p->free.size() + p->used.size();
    return static_cast<int>(n);
}

// A reused marker is not repositioned here, so the caller has to place it. The result is null when
// the pool is empty and no marker could be made.
platform::Node* GuideLineDontMove::Take(Pool& pool, const MarkerTemplate& make) {
    platform::Node* marker = nullptr;
    if (!pool.free.empty()) {
        marker = pool.free.back();
        pool.free.pop_back();
        marker->SetParent(m_transShow, false);
    } else if (make) {
        marker = make(m_transShow);
    }
    if (marker) pool.used.push_back(marker);
    return marker;
}

void GuideLineDontMove::ReturnAll(Pool& pool) {
    for (platform::Node* marker : pool.used) {
        marker->SetParent(m_transHide, false);
        pool.free.push_back(marker);
    }
    pool.used.clear();
}

void GuideLineDontMove::SetPosition(const std::array<GuidePointData, BallDirectionLine::kMaxPoints>& points) {
    EnsureContainers();  // also for a drawing asked for before the first activation
    m_arrayPos = points;
    ReturnAll(m_aim);
    ReturnAll(m_aimHalf);
    ReturnAll(m_bigAim);
    if (m_objArrow) m_objArrow->SetActive(false);
    const float z = node()->position().z;

    for (size_t i = 0; i + 1 < m_arrayPos.size(); ++i) {
        const GuidePointData& from = m_arrayPos[i];
        const GuidePointData& to = m_arrayPos[i + 1];
        if (!from.isEnable || !to.isEnable) continue;
        const Vec2 a = from.xy();
        const Vec2 segment = to.xy() - a;
        const float length = segment.Length();
        const Vec2 d = segment.Normalized();
        if (i == 0) {
            if (m_objArrow) {
                const Vec2 at = a + d * kArrowOffset;
                m_objArrow->SetActive(true);
                m_objArrow->SetPosition({at.x, at.y, z});
                // The arrow picture points up, so a path going straight up, 90 degrees from atan2,
                // needs a turn of 0.
                m_objArrow->SetRotationZ(std::atan2(d.y, d.x) * platform::kRad2Deg - 90.f);
            }
        } else if (platform::Node* ring = Take(m_bigAim, m_objBigAim)) {
            ring->SetPosition({a.x, a.y, z});
            ring->SetLocalScale({kBounceScale, kBounceScale, 1});
        }
        Pool& dots = i == 0 ? m_aim : m_aimHalf;
        const MarkerTemplate& make = i == 0 ? m_objAim : m_objAimHalf;
        // Neither end of the segment gets a dot: with m_gap 0.5, a length of 1.5 gives dots at 0.5
        // and 1.0 only. The loop relies on m_gap being above zero to end.
        for (int k = 1; length - static_cast<float>(k) * m_gap > 0; ++k) {
            platform::Node* dot = Take(dots, make);
            if (!dot) break;
            const Vec2 at = a + d * (static_cast<float>(k) * m_gap);
            dot->SetPosition({at.x, at.y, z});
        }
    }
}
