/*
 * Plays clips that drive node properties along curves over time. A player looks a clip up by name,
 * first among its own and then in the shared library, poses its node and the nodes below it on
 * each update, and then reports the events passed and the end of the clip. Listeners may start
 * another clip from inside these notifications, so a play counter tells the running step that it
 * has been replaced.
 */
#include "platform/ui/Animation.h"

#include <cmath>
#include <map>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {
namespace {

// Built on first use, so clips can be registered during static initialisation. Adding to a map
// does not move its entries, so a player's pointer to a library clip survives later registrations.
std::map<std::string, AnimationClip, std::less<>>& Library() {
    static std::map<std::string, AnimationClip, std::less<>> clips;
    return clips;
}

void Apply(Node* n, AnimProperty property, float v) {
    switch (property) {
        case AnimProperty::Scale: {
            Vec3 s = n->localScale();
            n->SetLocalScale({v, v, s.z});
            break;
        }
        case AnimProperty::ScaleX: {
            Vec3 s = n->localScale();
            n->SetLocalScale({v, s.y, s.z});
            break;
        }
        case AnimProperty::ScaleY: {
            Vec3 s = n->localScale();
            n->SetLocalScale({s.x, v, s.z});
            break;
        }
        case AnimProperty::PositionX:
        case AnimProperty::PositionY: {
            bool x = property == AnimProperty::PositionX;
            if (RectTransform* rt = RectTransform::Of(n)) {
                Vec2 p = rt->anchoredPosition();
                rt->SetAnchoredPosition(x ? Vec2{v, p.y} : Vec2{p.x, v});
            } else {
                Vec3 p = n->localPosition();
                n->SetLocalPosition(x ? Vec3{v, p.y, p.z} : Vec3{p.x, v, p.z});
            }
            break;
        }
        case AnimProperty::Rotation:
            n->SetLocalRotationZ(v);
            break;
        case AnimProperty::Alpha:
            // A group takes the value alone; without one it goes to each graphic on this node, not
            // to those of its children.
            if (auto* group = n->GetBehaviour<CanvasGroup>()) {
                group->SetAlpha(v);
            } else {
                for (const auto& b : n->behaviours())
                    if (auto* g = dynamic_cast<Graphic*>(b.get())) g->SetAlpha(v);
            }
            break;
        case AnimProperty::Active:
            n->SetActive(v >= 0.5f);
            break;
    }
}

}  // namespace

AnimationClip& AnimationClip::Add(std::string path, AnimProperty property, AnimationCurve curve) {
    m_tracks.push_back({std::move(path), property, std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name) {
    m_events.push_back({time, std::move(name)});
    return *this;
}

void AnimationClip::Sample(Node* root, float time) const {
    if (!root) return;
    for (const auto& track : m_tracks) {
        Node* target = track.path.empty() ? root : root->Find(track.path);
        if (target) Apply(target, track.property, track.curve.Evaluate(time));
    }
}

void AnimationLibrary::Register(AnimationClip clip) {
    std::string name = clip.name();
    Library()[name] = std::move(clip);
}

const AnimationClip* AnimationLibrary::Find(std::string_view name) {
    auto it = Library().find(name);
    return it == Library().end() ? nullptr : &it->second;
}

void AnimationPlayer::AddClip(AnimationClip clip) {
    for (auto& c : m_clips) {
        if (c.name() == clip.name()) {
            bool current = m_clip == &c;
            c = std::move(clip);
            if (current) m_clip = &c;
            return;
        }
    }
    // Growing the vector moves the clips: keep the current one by name.
    std::string current = m_clip ? m_current : std::string();
    m_clips.push_back(std::move(clip));
    if (!current.empty()) m_clip = Clip(current);
}

const AnimationClip* AnimationPlayer::Clip(std::string_view name) const {
    for (const auto& c : m_clips)
        if (c.name() == name) return &c;
    return AnimationLibrary::Find(name);
}

bool AnimationPlayer::HasClip(std::string_view name) const {
    return Clip(name) != nullptr;
}

// An unknown name leaves the running clip untouched. The first pose is applied at once, not at the
// next update; starting at 0.5 in a 2 s clip puts the time at 1 s and skips events at time 0.
bool AnimationPlayer::Play(std::string_view name, float normalizedTime) {
    const AnimationClip* clip = Clip(name);
    if (!clip) {
        Log::Warning("Animation '" + std::string(name) + "' not found on '" +
                     (node() ? node()->name() : "?") + "'");
        return false;
    }
    m_clip = clip;
    m_current = std::string(name);
    m_time = normalizedTime * clip->length();
    m_playing = true;
    m_startEventsSent = m_time > 0;
    ++m_playSerial;
    clip->Sample(node(), m_time);
    return true;
}

void AnimationPlayer::Stop() {
    m_playing = false;
}

// The time of a looping clip is not wrapped, so 5 s into a 2 s loop this gives 2.5.
float AnimationPlayer::normalizedTime() const {
    if (!m_clip) return 0;
    if (m_clip->length() <= 0) return m_playing ? 0.f : 1.f;
    return m_time / m_clip->length();
}

void AnimationPlayer::Advance(float dt) {
    if (!m_playing || !m_clip) return;
    const AnimationClip* clip = m_clip;
    const uint64_t serial = m_playSerial;
    const std::string name = m_current;
    float before = m_time;
    m_time += dt;
    float length = clip->length();
    bool ended = !clip->loop() && m_time >= length;
    // The last step of a clip that does not loop samples exactly at its length, so a long frame
    // cannot overshoot the final pose.
    float sampleAt = ended ? length : (clip->loop() && length > 0 ? std::fmod(m_time, length) : m_time);
    clip->Sample(node(), sampleAt);

    // Events passed during this step (each loop of a looping clip counts).
    for (const auto& e : clip->events()) {
        bool passed;
        if (clip->loop() && length > 0) {
            // Compares how many times the event's point had been reached before and after the
            // step. With a 2 s loop, an event at 0.5 s and a step from 2.4 to 2.6 s, the floors of
            // 0.95 and 1.05 differ, so it fires.
            float a = before / length, b = m_time / length, at = e.time / length;
            passed = std::floor(b - at) > std::floor(a - at);
        } else {
            passed = e.time > before && e.time <= m_time;
        }
        // Starting at 0 does not count as crossing an event placed there, so the flag fires it on
        // the first step after Play.
        if (e.time <= 0 && !m_startEventsSent) passed = true;
        if (passed) {
            onEvent.Notify(name, e.name);
            if (serial != m_playSerial) return;  // a listener started another clip
        }
    }
    m_startEventsSent = true;
    if (ended) {
        // Settled before notifying, so a listener may call Play for the next clip without it being
        // stopped afterwards.
        m_time = length;
        m_playing = false;
        onClipEnd.Notify(name);
    }
}

void AnimationPlayer::Update() {
    Advance(m_updateMode == AnimationUpdateMode::RealTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace platform::ui
