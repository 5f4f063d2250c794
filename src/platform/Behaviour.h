#pragma once
// Behaviours: the game's scene classes attach to nodes and get the lifecycle
//   Awake      once, when the node is first active in the hierarchy
//   OnEnable   each time it becomes active (and enabled)
//   Start      once, before its first Update
//   FixedUpdate before each physics step; Update each frame; LateUpdate after the frame's routines
//   OnDisable  each time it becomes inactive (or disabled)
//   OnDestroy  when its node is destroyed (after OnDisable)
// plus physics callbacks, delivered after a physics step to the behaviours of the collider's node.
//
// Routines started on a behaviour are stopped when its node is deactivated or destroyed.
#include <string>

#include "platform/Lifetime.h"
#include "platform/Routine.h"

namespace platform {

class Node;
class Renderer;
struct Collision;
struct TriggerEvent;

class Behaviour : public Lifetime {
public:
    Behaviour() = default;
    ~Behaviour() override;

    Node* node() const { return m_node; }
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on a node active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Starts a routine owned by this behaviour. It runs at once up to its first wait. Starting on
    // an inactive behaviour logs a warning and returns an empty handle (the routine never runs).
    RoutineHandle StartRoutine(Routine routine);
    // Stops the routine (nothing more of it runs; its completion actions are not called) and
    // empties the handle. Stopping an empty or finished handle does nothing.
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerEnter(const TriggerEvent&) {}
    // This behaviour as a renderer, or nullptr: the draw list asks every behaviour of the
    // screen layer's tree each frame, and a cast per behaviour cost more than this.
    virtual const Renderer* AsRenderer() const { return nullptr; }

private:
    friend class Node;
    friend class World;
    Node* m_node = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool m_destroyCalled = false;
};

}  // namespace platform
