/*
 * Builds a flash and ten sparks as child images and animates them all with a single clip on one
 * player. Build adds the curves under the names of the children, so a child's name and its curve's
 * target must stay the same string. The finished node is switched off, and enabling it later makes
 * OnEnable play the clip through the stored player.
 */
#include "screens/lobby/UISparkBurst.h"

#include <cmath>
#include <string>

#include "platform/AnimationCurve.h"
#include "platform/Node.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "shell/UIStyle.h"

using namespace platform;
using platform::ui::AnimProperty;

namespace {
constexpr int kSparks = 10;
constexpr float kSeconds = 0.6f;
}  // namespace

UISparkBurst* UISparkBurst::Build(Node* parent, std::string_view name, float reach, bool realTime) {
    Node* node = ui::MakeRect(name, parent, {10, 10});
    auto* burst = node->AddBehaviour<UISparkBurst>();
    ui::AnimationClip clip(std::string(kClip), kSeconds);
    ui::Image* flash = ui::MakeImage(node, "Flash", "effects/particle_dot", {reach * 1.2f, reach * 1.2f});
    flash->SetColor(UIStyle::kYellow);
    flash->SetRaycastTarget(false);
    // The flash swells from 0.3 to 1.4 of its size in 0.25 s and is gone by 0.3 s, halfway through
    // the 0.6 s clip.
    clip.Add("Flash", AnimProperty::Scale, AnimationCurve::Linear(0, 0.3f, 0.25f, 1.4f))
        .Add("Flash", AnimProperty::Alpha, AnimationCurve::Linear(0, 1, 0.3f, 0));
    for (int i = 0; i < kSparks; ++i) {
        const std::string spark = "Spark" + std::to_string(i);
        ui::Image* image = ui::MakeImage(node, spark, "effects/particle_spark", {26, 26});
        image->SetColor(i % 2 == 0 ? UIStyle::kCyan : UIStyle::kMagenta);
        image->SetRaycastTarget(false);
        // Sparks stand 36 degrees apart, and the quarter step turns the ring, so the first flies
        // at 9 degrees, the second at 45.
        const float angle = (static_cast<float>(i) + 0.25f) / kSparks * 2 * kPi;
        // Odd sparks go three quarters as far: with a reach of 200 they stop at 150.
        const float r = reach * (i % 2 == 0 ? 1.f : 0.75f);
        // Fast out, slowing down, shrinking and fading on the way.
        clip.Add(spark, AnimProperty::PositionX,
                 AnimationCurve{{0, 0, 0, 3 * r * std::cos(angle)}, {kSeconds, r * std::cos(angle), 0, 0}})
            .Add(spark, AnimProperty::PositionY,
                 AnimationCurve{{0, 0, 0, 3 * r * std::sin(angle)}, {kSeconds, r * std::sin(angle), 0, 0}})
            .Add(spark, AnimProperty::Scale, AnimationCurve::Linear(0, 1.3f, kSeconds, 0.3f))
            .Add(spark, AnimProperty::Alpha, AnimationCurve::Linear(0.15f, 1, kSeconds, 0));
    }
    burst->m_anim = node->AddBehaviour<ui::AnimationPlayer>();
    burst->m_anim->SetUpdateMode(realTime ? ui::AnimationUpdateMode::RealTime
                                          : ui::AnimationUpdateMode::GameTime);
    burst->m_anim->AddClip(std::move(clip));
    node->SetActive(false);
    return burst;
}

void UISparkBurst::OnEnable() {
    // m_anim is null until Build has added the player, so an enable before that plays nothing.
    if (m_anim) m_anim->Play(kClip);
}
