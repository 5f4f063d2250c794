/*
 * Plays clips built in code by evaluating their curves at the elapsed time and writing the result
 * to the node's scale and its renderers' alpha. Play and Finish select a clip from a shared table
 * and apply a pose at once; Update advances the time and applies the later poses. A clip that runs
 * out in Update may also hide a node, which Finish does not do.
 */
#include "field/BrickAnimation.h"

#include <map>
#include <vector>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Renderer.h"
#include "platform/Time.h"

namespace {

using platform::AnimationCurve;
using platform::Keyframe;

AnimationCurve Flat(float value) {
    return AnimationCurve{{0.f, value}};
}

// The transparent comparison lets FindClip search by string_view without building a string.
std::map<std::string, BrickAnimation::Clip, std::less<>> MakeClips() {
    std::map<std::string, BrickAnimation::Clip, std::less<>> clips;
    {
        // A hammer strike: pops in large, settles, and fades.
        BrickAnimation::Clip clip;
        clip.length = 0.6f;
        clip.scaleX = AnimationCurve{{0.f, 1.4f}, {0.15f, 0.95f}, {0.25f, 1.f}};
        clip.scaleY = clip.scaleX;
        clip.alpha = AnimationCurve{{0.f, 0.f}, {0.08f, 1.f}, {0.4f, 1.f}, {0.6f, 0.f}};
        clip.hideAtEnd = true;
        clips.emplace("BrickReduceHpAnimation", clip);
    }
    {
        // Rises from the floor line with a small overshoot.
        BrickAnimation::Clip clip;
        clip.length = 0.3f;
        clip.scaleX = Flat(1.f);
        clip.scaleY = AnimationCurve{{0.f, 0.f}, {0.2f, 1.15f}, {0.3f, 1.f}};
        clip.alpha = AnimationCurve{{0.f, 0.f}, {0.15f, 1.f}};
        clips.emplace("GuardBrickAppearAnimation", clip);
    }
    {
        BrickAnimation::Clip clip;
        clip.length = 0.3f;
        clip.scaleX = Flat(1.f);
        // Swells to 1.1 for the first 0.08 seconds before collapsing to nothing.
        clip.scaleY = AnimationCurve{{0.f, 1.f}, {0.08f, 1.1f}, {0.3f, 0.f}};
        clip.alpha = AnimationCurve{{0.f, 1.f}, {0.3f, 0.f}};
        clip.hideAtEnd = true;
        clips.emplace("GuardBrickHideAnimation", clip);
    }
    return clips;
}

}  // namespace

// The table is built on the first call and not changed afterwards, so a returned pointer stays
// valid and m_clip can hold it.
const BrickAnimation::Clip* BrickAnimation::FindClip(std::string_view name) {
    static const auto clips = MakeClips();
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : &it->second;
}

void BrickAnimation::Play(std::string_view name) {
    const Clip* clip = FindClip(name);
    if (!clip) {
        platform::Log::Warning("BrickAnimation: no animation state \"" + std::string(name) + "\" on " +
                               node()->name());
        return;
    }
    m_clip = clip;
    m_current = std::string(name);
    m_time = 0;
    m_playing = true;
    // Poses the node now, so it does not keep its old scale and alpha until the next Update.
    Apply(0);
}

void BrickAnimation::Finish(std::string_view name) {
    const Clip* clip = FindClip(name);
    if (!clip) return;
    m_clip = clip;
    m_current = std::string(name);
    // With the time at the clip's length, normalizedTime() reports 1 although nothing was played.
    m_time = clip->length;
    m_playing = false;
    Apply(clip->length);
}

// Freezes the current pose: scale, alpha and time stay as they are, and a clip with hideAtEnd no
// longer hides its node.
void BrickAnimation::Stop() {
    m_playing = false;
}

float BrickAnimation::normalizedTime() const {
    if (!m_clip || m_clip->length <= 0) return 0;
    // Update can carry the time past the length, for example 0.31 in a clip of 0.3, so the ratio
    // is capped at 1.
    return std::min(1.f, m_time / m_clip->length);
}

void BrickAnimation::Update() {
    if (!m_playing || !m_clip) return;
    m_time += platform::Time::deltaTime();
    if (m_time < m_clip->length) {
        Apply(m_time);
        return;
    }
    // A long frame may jump over the end, so the exact last pose is applied before the clip
    // closes.
    Apply(m_clip->length);
    m_playing = false;
    if (m_clip->hideAtEnd) (m_hideTarget ? m_hideTarget : node())->SetActive(false);
}

// A clip cut off by disabling does not resume when the node is enabled again; it needs a new Play.
void BrickAnimation::OnDisable() {
    m_playing = false;
}

// Needs m_clip to be set. It replaces the node's whole local scale and each renderer's alpha, so
// values set elsewhere are lost. Renderers are gathered on each call, which includes children
// added during the clip.
void BrickAnimation::Apply(float t) {
    node()->SetLocalScale({m_clip->scaleX.Evaluate(t), m_clip->scaleY.Evaluate(t), 1});
    const float alpha = m_clip->alpha.Evaluate(t);
    std::vector<platform::Renderer*> renderers;
    node()->GetBehavioursInChildren(renderers, true);
    for (platform::Renderer* r : renderers) r->SetAlpha(alpha);
}
