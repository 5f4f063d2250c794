#pragma once
// The world: every scene node, every behaviour, the routine scheduler and the clock, and the frame
// loop that drives them. One per process; tests call World::Reset() for a fresh one.
//
// Frame order (RunFrame):
//   1. clock: frame count, real time, game time (real delta x time scale)
//   2. input: the backend's events (pointer, keys, window)
//   3. physics: fixed steps from an accumulator of game time; per step FixedUpdate, the step,
//      contact and trigger callbacks, then routines waiting for the end of a physics step
//   4. Start (behaviours new since last frame), then Update
//   5. routines: frame, time and condition waits that are due
//   6. LateUpdate
//   7. deferred destruction, then a pending scene change
//   8. render
#include <functional>
#include <memory>
#include <vector>

#include "platform/Lifetime.h"
#include "platform/Routine.h"

namespace platform {

class Node;
class Behaviour;

// What the frame loop needs from the physics module.
class IPhysicsSystem {
public:
    virtual ~IPhysicsSystem() = default;
    virtual void Step(float dt) = 0;      // advance the simulation; queue contacts
    virtual void DispatchContacts() = 0;  // deliver what the step queued
};

// What the frame loop needs from the window/headless backend.
class IFrameBackend {
public:
    virtual ~IFrameBackend() = default;
    virtual void PollInput() = 0;
    virtual void Render() = 0;
};

struct Clock {
    int64_t frameCount = 0;
    int64_t physicsSteps = 0;
    double gameTime = 0;
    double realTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;  // a long stall is not caught up in physics
};

class World {
public:
    static World& Get();
    // Destroys every node (OnDisable/OnDestroy run), stops every routine and starts a new clock.
    static void Reset();
    // True while Reset tears everything down (the app quitting): a behaviour switched off then
    // must not start anything new, such as opening a screen.
    bool isTearingDown() const { return m_tearingDown; }

    void RunFrame(float unscaledDelta);
    // The next physics step falls a whole step of game time from now: what is left of the last
    // frame's time is dropped, so a round started now steps in the same frames wherever it
    // started.
    void RestartFixedSteps() { m_accumulator = 0; }
    // Game time gathered towards the next physics step.
    float fixedStepPhase() const { return m_accumulator; }

    Clock& clock() { return m_clock; }
    RoutineScheduler& routines() { return m_routines; }
    void SetPhysics(IPhysicsSystem* physics) { m_physics = physics; }
    IPhysicsSystem* physics() const { return m_physics; }
    void SetBackend(IFrameBackend* backend) { m_backend = backend; }
    IFrameBackend* backend() const { return m_backend; }

    const std::vector<std::unique_ptr<Node>>& roots() const { return m_roots; }
    Node* FindRoot(std::string_view name) const;

    // Asks for a scene change at the end of the frame: every root that is not persistent is
    // destroyed, then build() makes the new scene. Calling again in the same frame replaces it.
    void RequestSceneChange(std::function<void()> build);
    // Destroys every non-persistent root now. Only for safe points outside the frame's walks.
    void UnloadScene();

    // While a scope is open, Awake/OnEnable of new behaviours wait until the outermost scope
    // closes, so a builder can finish wiring an object before it wakes up.
    class ConstructionScope {
    public:
        ConstructionScope();
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
    };

    // Engine internals used by Node and Behaviour.
    void AddRoot(std::unique_ptr<Node> node);
    std::unique_ptr<Node> TakeRoot(Node* node);
    void InsertRoot(std::unique_ptr<Node> node, int index);
    int RootIndex(const Node* node) const;
    void Register(Behaviour* b);
    void Unregister(Behaviour* b);
    void QueueActivation(std::vector<Behaviour*>& list, bool active);
    void QueueDestroy(Node* node);

private:
    // Behaviour::isActiveAndEnabled, inlined for the frame loop's walks over every behaviour.
    static bool Runs(const Behaviour* b);
    World() = default;
    void RunActivation(Behaviour* b, bool active);
    void FlushDestroyed();
    void DestroyNow(Node* node);

    Clock m_clock;
    bool m_tearingDown = false;
    RoutineScheduler m_routines;
    IPhysicsSystem* m_physics = nullptr;
    IFrameBackend* m_backend = nullptr;
    std::vector<std::unique_ptr<Node>> m_roots;
    std::vector<Behaviour*> m_behaviours;  // creation order; nulls compacted between walks
    bool m_behavioursDirty = false;
    int m_updateDepth = 0;
    std::vector<Ref<Node>> m_destroyQueue;  // weak: a queued node may go with an ancestor first
    std::vector<Behaviour*> m_deferredActivation;
    int m_constructionDepth = 0;
    std::function<void()> m_pendingScene;
    double m_accumulator = 0;
    static World* s_instance;
};

}  // namespace platform
