#pragma once
// A flickering lightning bolt between two nodes: a jagged line through points scattered to both
// sides of the straight path, re-drawn every few frames, with a wide soft glow under a thin
// bright core. Drawn in world space, so the bolt follows its ends wherever they move.
#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/Lifetime.h"

namespace platform {
class LineRenderer;
class Node;
}  // namespace platform

class LightningLine : public platform::Behaviour {
public:
    LightningLine(platform::LineRenderer* glow, platform::LineRenderer* core);

    void SetEnds(platform::Node* start, platform::Node* end);
    void OnEnable() override;
    void Update() override;

    static constexpr int kFramesPerFlicker = 3;  // a new bolt shape every few frames

private:
    void Rebuild();
    float Noise();

    platform::LineRenderer* m_glow;
    platform::LineRenderer* m_core;
    platform::Ref<platform::Node> m_start;
    platform::Ref<platform::Node> m_end;
    int m_frame = 0;
    uint32_t m_noise;
};
