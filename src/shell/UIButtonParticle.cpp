/*
 * Builds a burst of sparks as one animation clip and replays it on each call of ShowParticle.
 * Build makes the images, gives each its tracks by name and hands the clip to a player on the same
 * node. ShowParticle moves the node, plays the clip and starts Hide, whose handle is kept so that
 * the next call can stop it.
 */
#include "shell/UIButtonParticle.h"

#include <cmath>
#include <string>

#include "platform/Camera.h"
#include "platform/Node.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "shell/UIStyle.h"

using namespace platform;
using platform::ui::AnimationClip;
using platform::ui::AnimProperty;

namespace {
constexpr std::string_view kBurst = "ButtonParticle";
constexpr float kBurstSeconds = 0.45f;
constexpr float kReach = 46;  // canvas units the sparks fly
}  // namespace

UIButtonParticle* UIButtonParticle::Build(Node* node) {
    auto* particle = node->AddBehaviour<UIButtonParticle>();
    AnimationClip burst(std::string(kBurst), kBurstSeconds);
    for (int i = 0; i < kSparkCount; ++i) {
        std::string name = "Spark" + std::to_string(i);
        ui::Image* spark = ui::MakeImage(node, name, "effects/particle_spark", {22, 22});
        spark->SetColor(i % 2 == 0 ? UIStyle::kCyan : UIStyle::kMagenta);
        spark->SetRaycastTarget(false);
        // The half step keeps the sparks off the axes: with eight of them, spark 0 flies at 22.5
        // degrees and spark 1 at 67.5. Odd sparks reach only 0.7 as far, 32.2 units instead of 46.
        float a = (static_cast<float>(i) + 0.5f) / kSparkCount * 2 * kPi;
        float reach = kReach * (i % 2 == 0 ? 1.f : 0.7f);
        // Fast out, slowing down, fading and shrinking as they go.
        burst
            .Add(name, AnimProperty::PositionX,
                 AnimationCurve{{0, 0, 0, 3 * reach * std::cos(a)},
                                {kBurstSeconds, reach * std::cos(a), 0, 0}})
            .Add(name, AnimProperty::PositionY,
                 AnimationCurve{{0, 0, 0, 3 * reach * std::sin(a)},
                                {kBurstSeconds, reach * std::sin(a), 0, 0}})
            .Add(name, AnimProperty::Alpha, AnimationCurve::Linear(0.1f, 1, kBurstSeconds, 0))
            .Add(name, AnimProperty::Scale, AnimationCurve::Linear(0, 1.2f, kBurstSeconds, 0.4f));
    }
    ui::Image* flash = ui::MakeImage(node, "Flash", "effects/particle_dot", {40, 40});
    flash->SetColor({1, 1, 1, 0.9f});
    flash->SetRaycastTarget(false);
    burst.Add("Flash", AnimProperty::Scale, AnimationCurve::Linear(0, 0.5f, 0.2f, 1.6f))
        .Add("Flash", AnimProperty::Alpha, AnimationCurve::Linear(0, 0.9f, 0.2f, 0));
    particle->m_anim = node->AddBehaviour<ui::AnimationPlayer>();
    // Real time matches the wait in Hide, so the burst and its hiding share one clock.
    particle->m_anim->SetUpdateMode(ui::AnimationUpdateMode::RealTime);
    // The clip is moved away here, so every track has to be added before this line.
    particle->m_anim->AddClip(std::move(burst));
    return particle;
}

void UIButtonParticle::ShowParticle(Vec3 worldPosi) {
    // Without this, the Hide of an earlier call would switch off the new burst too soon.
    StopRoutine(m_coroutineHide);
    node()->SetActive(false);
    node()->SetActive(true);
    // The interface draws in screen pixels: a world point goes through the main camera first.
    Vec3 screen = worldPosi;
    if (Camera* camera = Camera::main()) screen = camera->WorldToScreenPoint(worldPosi);
    // SetLocalPosition works in the parent's space, hence the conversion; a node without a parent
    // takes the screen point as it is.
    Vec3 local = node()->parent() ? node()->parent()->InverseTransformPoint({screen.x, screen.y, 0}) : screen;
    node()->SetLocalPosition({local.x, local.y, 0});
    if (m_anim) m_anim->Play(kBurst);
    m_coroutineHide = StartRoutine(Hide());
}

platform::Routine UIButtonParticle::Hide() {
    co_await platform::WaitRealSeconds(kHideSeconds);
    node()->SetActive(false);
}
