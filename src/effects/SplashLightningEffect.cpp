/*
 * Draws a closed outline out of line segments and makes it crackle by shaking the inner points of
 * each segment. SetData turns the outline points into local edge positions and hands one edge to
 * each item, making items when there are too few. SetPosition lays out an edge's straight points
 * once; Update then redraws them with fresh random offsets, working from the start and direction
 * SetPosition stored.
 */
#include "effects/SplashLightningEffect.h"

#include <cmath>

#include "effects/EffectLook.h"
#include "platform/LineRenderer.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Sprite.h"

namespace {
constexpr float kCellGap = 0.65f;
constexpr float kPointStep = 0.1f;
constexpr float kCrackle = 0.05f;
constexpr float kLineWidth = 0.05f;
}  // namespace

SplashLightningEffectItem* SplashLightningEffect::MakeItem() {
    platform::Node* n = platform::Node::Create("SplashLine", node());
    auto* line = n->AddBehaviour<platform::LineRenderer>();
    line->SetUseWorldSpace(false);
    line->SetWidth(kLineWidth);
    line->SetSprite(platform::Sprite::Load("effects/splash_line"));
    line->SetColor(EffectLook::kCyan);
    line->SetSortingOrder(EffectLook::kSortBlast - 1);
    auto* item = n->AddBehaviour<SplashLightningEffectItem>();
    item->m_lineRenderer = line;
    m_arrayItems.push_back(item);
    return item;
}

void SplashLightningEffect::SetData(const std::vector<platform::Vec2>& points, int32_t width,
                                    int32_t height) {
    while (m_arrayItems.size() < points.size()) MakeItem();
    // A point at x = 0.325 with width 2 ends at 0.975, while one at -0.325 stays, so the outline
    // grows right and up from the anchor.
    auto stretch = [width, height](platform::Vec2 p) {
        if (p.x > 0 && width > 1) p.x += static_cast<float>(width - 1) * kCellGap;
        if (p.y > 0 && height > 1) p.y += static_cast<float>(height - 1) * kCellGap;
        p.y += EffectLook::kCellCentreY;
        return platform::Vec3(p, 0);
    };
    // Surplus items are hidden and kept for a later, longer outline. With no points nothing is
    // shown, so the modulo never divides by zero.
    for (size_t i = 0; i < m_arrayItems.size(); ++i) {
        SplashLightningEffectItem* item = m_arrayItems[i];
        bool shown = i < points.size();
        item->node()->SetActive(shown);
        if (shown) item->SetPosition(stretch(points[i]), stretch(points[(i + 1) % points.size()]));
    }
}

void SplashLightningEffectItem::SetPosition(platform::Vec3 start, platform::Vec3 end) {
    m_startPosi = start;
    m_endPosi = end;
    m_direction = (end - start).Normalized();
    float length = platform::Vec3::Distance(start, end);
    int count = static_cast<int>(std::floor(length / kPointStep)) + 1;
    if (count < 2) count = 2;  // a line needs both ends, however short the edge
    m_arrayLinePosi.assign(static_cast<size_t>(count), start);
    // A 0.65 edge gets 7 points: inner ones at 0.1 to 0.5, then the exact end, making the last
    // piece 0.15 long.
    for (int k = 1; k < count - 1; ++k)
        m_arrayLinePosi[static_cast<size_t>(k)] = start + m_direction * (kPointStep * static_cast<float>(k));
    m_arrayLinePosi.back() = end;
    m_lineRenderer->SetPositions(m_arrayLinePosi);
}

void SplashLightningEffectItem::Update() {
    size_t count = m_arrayLinePosi.size();
    if (count < 3) return;
    platform::Vec3 d = m_direction;
    for (size_t k = 1; k + 1 < count; ++k) {
        float r = platform::Random::Look::Range(-kCrackle, kCrackle);
        // Each offset starts from the straight line, not the last frame's point, so the jitter
        // can't drift. The end points stay put, keeping neighbouring edges joined.
        m_arrayLinePosi[k] =
            m_startPosi + d * (kPointStep * static_cast<float>(k)) + platform::Vec3{d.y * r, -d.x * r, 0};
    }
    m_lineRenderer->SetPositions(m_arrayLinePosi);
}
