#pragma once
// Draws the aim guide's path with pooled markers: an arrow at the start, dots every m_gap along
// each segment (bright ones on the first segment, dimmer ones after a bounce) and a ring at every
// bounce point. Markers are world-placed and never destroyed: idle ones wait under the inactive
// child "Hide", markers in use sit under "Show"; a pool that runs dry makes a new marker from its
// template.
#include <array>
#include <functional>
#include <vector>

#include "guide/BallDirectionLine.h"
#include "guide/GuidePointData.h"
#include "platform/Behaviour.h"

namespace platform {
class Node;
}

class GuideLineDontMove : public platform::Behaviour {
public:
    // Makes one marker under parent.
    using MarkerTemplate = std::function<platform::Node*(platform::Node* parent)>;

    // Redraws the markers for the enabled points (a segment needs both its ends enabled).
    void SetPosition(const std::array<GuidePointData, BallDirectionLine::kMaxPoints>& points);

    int CountDotsInUse() const { return static_cast<int>(m_aim.used.size() + m_aimHalf.used.size()); }
    int CountFirstDotsInUse() const { return static_cast<int>(m_aim.used.size()); }
    int CountBounceMarkersInUse() const { return static_cast<int>(m_bigAim.used.size()); }
    // Markers ever made (in use or idle).
    int CountMarkers() const;

    void Awake() override { EnsureContainers(); }

    // Templates and the arrow, wired by the guide's builder.
    MarkerTemplate m_objAim;      // dot of the first segment
    MarkerTemplate m_objAimHalf;  // dot of later segments
    MarkerTemplate m_objBigAim;   // ring at a bounce point
    platform::Node* m_objArrow = nullptr;
    float m_gap = 0.5f;  // world units between dots

private:
    struct Pool {
        std::vector<platform::Node*> free;
        std::vector<platform::Node*> used;
    };
    void EnsureContainers();
    platform::Node* Take(Pool& pool, const MarkerTemplate& make);
    void ReturnAll(Pool& pool);

    platform::Node* m_transHide = nullptr;
    platform::Node* m_transShow = nullptr;
    Pool m_aim, m_aimHalf, m_bigAim;
    std::array<GuidePointData, BallDirectionLine::kMaxPoints> m_arrayPos{};
};
