#pragma once
// Animations defined in code: named clips of keyframed curves over time, played on a node.
//
//   AnimationClip open("PopupOpen", 0.25f);
//   open.Add("Pad", AnimProperty::Scale, AnimationCurve{{0, 0.6f}, {0.18f, 1.06f}, {0.25f, 1}})
//       .Add("", AnimProperty::Alpha, AnimationCurve::Linear(0, 0, 0.12f, 1));
//   player->AddClip(std::move(open));
//   player->onClipEnd.Subscribe(this, [this](const std::string& clip) { ... });
//   player->Play("PopupOpen");
//
// A track animates one property of the node at a path below the player's node ("" is the node
// itself, "Pad/Title" a grandchild). Properties: uniform or per-axis scale, position (the
// anchored position of a RectTransform, else the local position), rotation about z, alpha (of
// the node's CanvasGroup, else of its graphics) and the active flag (on at values >= 0.5).
//
// Play samples the clip's start at once; the player then advances each frame by game time or by
// real time (for popups that open while the game is paused). A clip that does not loop ends
// when its time reaches its length: the end pose is applied, then onClipEnd is notified (once).
// normalizedTime is time / length and keeps growing past 1 for looping clips.
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnimationCurve.h"
#include "platform/Behaviour.h"
#include "platform/ListenerList.h"

namespace platform::ui {

enum class AnimProperty { Scale, ScaleX, ScaleY, PositionX, PositionY, Rotation, Alpha, Active };

struct AnimationTrack {
    std::string path;
    AnimProperty property = AnimProperty::Scale;
    AnimationCurve curve;
};

// A named moment of a clip; players notify onEvent when playback passes it.
struct AnimationEvent {
    float time = 0;
    std::string name;
};

class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = false)
        : m_name(std::move(name)), m_length(length < 0 ? 0 : length), m_loop(loop) {}

    AnimationClip& Add(std::string path, AnimProperty property, AnimationCurve curve);
    AnimationClip& AddEvent(float time, std::string name);

    const std::string& name() const { return m_name; }
    float length() const { return m_length; }
    bool loop() const { return m_loop; }
    const std::vector<AnimationTrack>& tracks() const { return m_tracks; }
    const std::vector<AnimationEvent>& events() const { return m_events; }

    // Applies the clip's values at a time to the tree under root.
    void Sample(class Node* root, float time) const;

private:
    std::string m_name;
    float m_length = 0;
    bool m_loop = false;
    std::vector<AnimationTrack> m_tracks;
    std::vector<AnimationEvent> m_events;
};

// Clips shared by many players ("PopupOpen" for every popup), registered once by name.
namespace AnimationLibrary {
void Register(AnimationClip clip);
const AnimationClip* Find(std::string_view name);
}  // namespace AnimationLibrary

enum class AnimationUpdateMode { GameTime, RealTime };

class AnimationPlayer : public Behaviour {
public:
    ListenerList<const std::string&> onClipEnd;
    ListenerList<const std::string&, const std::string&> onEvent;  // clip, event

    // A clip of the player's own; it hides a library clip of the same name.
    void AddClip(AnimationClip clip);
    bool HasClip(std::string_view name) const;

    // Starts a clip (own, else from the library) at a normalised time; false (and a warning
    // naming the clip and the node) when there is none of that name.
    bool Play(std::string_view name, float normalizedTime = 0);
    void Stop();

    AnimationUpdateMode updateMode() const { return m_updateMode; }
    void SetUpdateMode(AnimationUpdateMode mode) { m_updateMode = mode; }

    const std::string& currentClip() const { return m_current; }
    bool isPlaying() const { return m_playing; }
    bool IsPlaying(std::string_view name) const { return m_playing && m_current == name; }
    float time() const { return m_time; }
    float normalizedTime() const;

    // Moves playback on by dt seconds (the frame tick does this with the chosen clock).
    void Advance(float dt);
    void Update() override;

private:
    const AnimationClip* Clip(std::string_view name) const;

    std::vector<AnimationClip> m_clips;
    std::string m_current;
    const AnimationClip* m_clip = nullptr;
    float m_time = 0;
    bool m_playing = false;
    bool m_startEventsSent = false;
    uint64_t m_playSerial = 0;  // tells a callback that started another clip apart
    AnimationUpdateMode m_updateMode = AnimationUpdateMode::GameTime;
};

}  // namespace platform::ui
