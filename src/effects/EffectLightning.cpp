/*
 * Aims and toggles ready-made bolts instead of creating new ones for a strike. ShowEffect sets the
 * end points and visibility, then leaves the hiding to HideAfter, whose handle lets a later call
 * restart the wait.
 */
#include "effects/EffectLightning.h"

#include "effects/LightningLine.h"
#include "platform/Node.h"

namespace {
constexpr float kCellGap = 0.65f;
constexpr float kShowTime = 0.4f;
}  // namespace

void EffectLightning::Init() {
    node()->SetLocalPosition({});
    for (platform::Node* start : m_arrayStart) start->SetLocalPosition({});
    for (LightningLine* line : m_arrayLightning) line->node()->SetActive(false);
}

void EffectLightning::ShowEffect(int32_t x, int32_t y,
                                 const std::vector<std::shared_ptr<BaseBrickData>>& targets) {
    // The loop runs over the bolts, so targets past the last bolt are dropped, and a null target
    // hides its bolt.
    for (size_t i = 0; i < m_arrayLightning.size(); ++i) {
        bool shown = i < targets.size() && targets[i];
        if (shown) {
            const BaseBrickData& target = *targets[i];
            // A target (2, -1) cells away puts the end at (1.3, -0.65, 0).
            m_arrayEnd[i]->SetLocalPosition({static_cast<float>(target.posiX - x) * kCellGap,
                                             static_cast<float>(target.posiY - y) * kCellGap, 0});
        }
        m_arrayLightning[i]->node()->SetActive(shown);
    }
    // Without this stop, a strike 0.3 s after another would be hidden by the old timer after 0.1
    // s.
    StopRoutine(m_coroutineEffect);
    m_coroutineEffect = StartRoutine(HideAfter());
}

platform::Routine EffectLightning::HideAfter() {
    co_await platform::WaitSeconds(kShowTime);
    for (LightningLine* line : m_arrayLightning) line->node()->SetActive(false);
    m_coroutineEffect.reset();
}
