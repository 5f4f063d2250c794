/*
 * Owns the root nodes and drives the behaviours through each frame. Waking goes through
 * QueueActivation to RunActivation and is held back while a ConstructionScope is open. Destruction
 * is collected by QueueDestroy and carried out by FlushDestroyed late in the frame, after the
 * update callbacks. Behaviours may come and go during a pass, so the list is walked by index and
 * removed entries turn null until it can be compacted.
 */
#include "platform/World.h"

#include <algorithm>

#include "platform/Behaviour.h"
#include "platform/Node.h"
#include "platform/ProcessState.h"

namespace platform {

World* World::s_instance = nullptr;

World& World::Get() {
    // Created on first use; Reset empties this same object instead of replacing it, so references
    // to the world stay good.
    if (!s_instance) s_instance = new World();
    return *s_instance;
}

void World::Reset() {
    World& w = Get();
    w.m_pendingScene = nullptr;
    w.m_destroyQueue.clear();
    // Tear down every root, persistent ones included. Destroy() calls made by OnDestroy during
    // the teardown queue nodes that are freed here as well; the queue is dropped afterwards.
    w.m_tearingDown = true;
    while (!w.m_roots.empty()) w.DestroyNow(w.m_roots.back().get());
    w.m_tearingDown = false;
    w.m_destroyQueue.clear();
    w.m_routines.StopAll();
    IPhysicsSystem* physics = w.m_physics;
    IFrameBackend* backend = w.m_backend;
    // The step length survives the fresh clock, while the time scale, frame count and elapsed
    // times return to their defaults.
    float fixed = w.m_clock.fixedDeltaTime;
    w.m_clock = Clock{};
    w.m_clock.fixedDeltaTime = fixed;
    w.m_accumulator = 0;
    w.m_physics = physics;
    w.m_backend = backend;
    w.m_behaviours.clear();
    w.m_deferredActivation.clear();
}

// Returns the first match in root order and passes over nodes marked destroyed that have not been
// freed yet.
Node* World::FindRoot(std::string_view name) const {
    for (auto& r : m_roots)
        if (r->name() == name && !r->IsDestroyed()) return r.get();
    return nullptr;
}

void World::AddRoot(std::unique_ptr<Node> node) {
    m_roots.push_back(std::move(node));
}

// Ownership moves to the caller; for a node that is not a root the result is null and the list is
// unchanged.
std::unique_ptr<Node> World::TakeRoot(Node* node) {
    auto it = std::find_if(m_roots.begin(), m_roots.end(), [node](auto& r) { return r.get() == node; });
    if (it == m_roots.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    m_roots.erase(it);
    return owned;
}

void World::InsertRoot(std::unique_ptr<Node> node, int index) {
    // Out-of-range positions go to the nearest end: with 3 roots, index 9 appends and -1 inserts
    // at the front.
    index = std::clamp(index, 0, static_cast<int>(m_roots.size()));
    m_roots.insert(m_roots.begin() + index, std::move(node));
}

int World::RootIndex(const Node* node) const {
    for (size_t i = 0; i < m_roots.size(); ++i)
        if (m_roots[i].get() == node) return static_cast<int>(i);
    return -1;
}

void World::Register(Behaviour* b) {
    m_behaviours.push_back(b);
}

// The slot is set to null because erasing it during a pass would shift the later entries and make
// the index loop skip one. Compaction happens here when no pass is running, otherwise at the end
// of RunFrame. The deferred list is nulled in the same way, as the scope's destructor may be
// walking it.
void World::Unregister(Behaviour* b) {
    auto it = std::find(m_behaviours.begin(), m_behaviours.end(), b);
    if (it != m_behaviours.end()) {
        *it = nullptr;
        m_behavioursDirty = true;
    }
    std::replace(m_deferredActivation.begin(), m_deferredActivation.end(), b,
                 static_cast<Behaviour*>(nullptr));
    if (m_updateDepth == 0 && m_behavioursDirty) {
        std::erase(m_behaviours, nullptr);
        m_behavioursDirty = false;
    }
}

World::ConstructionScope::ConstructionScope() {
    ++Get().m_constructionDepth;
}

World::ConstructionScope::~ConstructionScope() {
    World& w = Get();
    // Scopes nest, and the outermost one does the waking. The size is read again at each step
    // below, since the callbacks can change the list.
    if (--w.m_constructionDepth > 0) return;
    // Wake what was built, in the order it was attached; entries may be nulled meanwhile.
    for (size_t i = 0; i < w.m_deferredActivation.size(); ++i) {
        if (Behaviour* b = w.m_deferredActivation[i]) w.RunActivation(b, true);
    }
    w.m_deferredActivation.clear();
}

void World::QueueActivation(std::vector<Behaviour*>& list, bool active) {
    // Only waking is put off; switching off takes effect at once.
    if (active && m_constructionDepth > 0) {
        m_deferredActivation.insert(m_deferredActivation.end(), list.begin(), list.end());
        return;
    }
    // Callbacks may change the hierarchy; each entry re-checks the current state.
    std::vector<Ref<Behaviour>> refs(list.begin(), list.end());
    for (auto& r : refs)
        if (Behaviour* b = r.get()) RunActivation(b, active);
}

// The flags let this be called repeatedly: Awake runs once, and OnEnable and OnDisable alternate.
// Each flag is set before its callback, so a nested call from inside the callback does not run it
// again.
void World::RunActivation(Behaviour* b, bool active) {
    Node* n = b->m_node;
    if (!n) return;
    if (active) {
        if (!n->activeInHierarchy()) return;
        if (!b->m_awoken) {
            b->m_awoken = true;
            b->Awake();
        }
        // The node's state is asked again because Awake may just have switched it off.
        if (b->m_enabled && !b->m_enabledCalled && n->activeInHierarchy()) {
            b->m_enabledCalled = true;
            b->OnEnable();
        }
    } else {
        // Disabling just the behaviour leaves its routines running; they stop when the node is
        // inactive.
        if (!n->activeInHierarchy()) m_routines.StopAllOf(b);
        if (b->m_enabledCalled && !(b->m_enabled && n->activeInHierarchy())) {
            b->m_enabledCalled = false;
            b->OnDisable();
        }
    }
}

void World::QueueDestroy(Node* node) {
    m_destroyQueue.push_back(node);
}

void World::DestroyNow(Node* node) {
    // Every behaviour of the subtree: disable, stop routines, destroy callbacks, then free. The
    // whole subtree is marked first, so Destroy() from a callback below ignores its members.
    std::vector<Behaviour*> all;
    std::vector<Node*> stack{node};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        n->m_destroyed = true;
        for (auto& b : n->m_behaviours) all.push_back(b.get());
        for (auto& c : n->m_children) stack.push_back(c.get());
    }
    // OnDisable runs for the whole subtree before the first OnDestroy, and nothing is freed until
    // both loops are done, so these callbacks can still reach their neighbours.
    for (Behaviour* b : all) {
        m_routines.StopAllOf(b);
        if (b->m_enabledCalled) {
            b->m_enabledCalled = false;
            b->OnDisable();
        }
    }
    for (Behaviour* b : all) {
        // A behaviour that never woke gets no OnDestroy either.
        if (b->m_awoken && !b->m_destroyCalled) {
            b->m_destroyCalled = true;
            b->OnDestroy();
        }
    }
    // Detach gives up ownership, so the reset frees the subtree. Reset relies on this taking the
    // node out of m_roots, or its loop would not end.
    std::unique_ptr<Node> owned = node->Detach();
    owned.reset();
}

void World::FlushDestroyed() {
    // Callbacks may queue further nodes; the swap leaves them an empty queue, and the loop handles
    // them in the same flush.
    while (!m_destroyQueue.empty()) {
        std::vector<Ref<Node>> batch;
        batch.swap(m_destroyQueue);
        // Keep only the topmost nodes: a node whose ancestor is also going is freed with it.
        // Nothing has been freed yet in this batch, so every live pointer stays valid below.
        std::vector<Node*> top;
        for (auto& ref : batch) {
            Node* n = ref.get();
            if (!n) continue;
            bool ancestorGoing = false;
            for (Node* p = n->parent(); p; p = p->parent())
                if (p->m_destroyed) {
                    ancestorGoing = true;
                    break;
                }
            // If a parent and its child are both queued, only the parent is kept; a node queued
            // twice is entered once.
            if (!ancestorGoing && std::find(top.begin(), top.end(), n) == top.end()) top.push_back(n);
        }
        // Each node is freed through a handle: a callback of an earlier one may have freed it.
        std::vector<Ref<Node>> topRefs(top.begin(), top.end());
        for (auto& ref : topRefs)
            if (Node* n = ref.get()) DestroyNow(n);
    }
}

void World::RequestSceneChange(std::function<void()> build) {
    // A second request before the end of the frame replaces the first.
    m_pendingScene = std::move(build);
}

void World::UnloadScene() {
    for (size_t i = m_roots.size(); i-- > 0;) {
        // Destroy callbacks may remove other roots, so an index that was valid at the start can
        // lie past the end by now.
        if (i >= m_roots.size()) continue;
        Node* r = m_roots[i].get();
        if (!r->IsPersistent()) DestroyNow(r);
    }
}

inline bool World::Runs(const Behaviour* b) {
    return b->m_enabled && b->m_node && b->m_node->m_activeInHierarchy;
}

void World::RunFrame(float unscaledDelta) {
    Clock& c = m_clock;
    c.frameCount += 1;
    c.unscaledDeltaTime = unscaledDelta;
    c.realTime += unscaledDelta;
    // The cap applies before the scale: with a maximum of 0.1, a 0.5 s frame at scale 2 gives 0.2
    // game seconds, while real time still gains 0.5.
    float gameDelta = std::min(unscaledDelta, c.maximumDeltaTime) * c.timeScale;
    c.deltaTime = gameDelta;
    c.gameTime += gameDelta;

    if (m_backend) m_backend->PollInput();

    // What is left after whole steps carries over: 0.05 s saved up with a 0.02 s step runs two
    // steps and keeps 0.01.
    m_accumulator += gameDelta;
    // A tiny epsilon keeps 1/60 s frames from drifting a step late through rounding.
    while (m_accumulator + 1e-7 >= c.fixedDeltaTime) {
        m_accumulator -= c.fixedDeltaTime;
        ++m_updateDepth;
        // The count is taken beforehand, so behaviours registered by a callback wait for a later
        // pass. It stays within the list because nothing is compacted while m_updateDepth is above
        // 0.
        for (size_t i = 0, n = m_behaviours.size(); i < n; ++i) {
            Behaviour* b = m_behaviours[i];
            // Needs m_started, so a new behaviour gets no FixedUpdate before its Start further
            // down.
            if (b && b->m_started && Runs(b)) b->FixedUpdate();
        }
        --m_updateDepth;
        // FixedUpdate comes first, so what it changes is in place for this step; contacts follow
        // once the step is done and counted.
        if (m_physics) m_physics->Step(c.fixedDeltaTime);
        c.physicsSteps += 1;
        if (m_physics) m_physics->DispatchContacts();
        m_routines.ResumePhysicsStep();
    }

    ++m_updateDepth;
    // Start and Update share this count, so a behaviour registered during Start gets neither call
    // until the next frame.
    const size_t count = m_behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = m_behaviours[i];
        if (b && !b->m_started && Runs(b) && b->m_awoken) {
            b->m_started = true;
            b->Start();
        }
    }
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = m_behaviours[i];
        if (b && b->m_started && Runs(b)) b->Update();
    }
    --m_updateDepth;

    m_routines.ResumeFrame();

    ++m_updateDepth;
    // The count is fresh here, but m_started still holds back behaviours whose Start has not run.
    for (size_t i = 0, n = m_behaviours.size(); i < n; ++i) {
        Behaviour* b = m_behaviours[i];
        if (b && b->m_started && Runs(b)) b->LateUpdate();
    }
    --m_updateDepth;

    // Nodes queued during the updates stay in memory up to here, and are gone before a new scene
    // is built.
    FlushDestroyed();
    if (m_behavioursDirty) {
        std::erase(m_behaviours, nullptr);
        m_behavioursDirty = false;
    }
    if (m_pendingScene) {
        // Moved out and cleared first, so build can itself request a scene change, which then
        // waits for the next frame. The new scene is already there for the Render call below.
        auto build = std::move(m_pendingScene);
        m_pendingScene = nullptr;
        UnloadScene();
        build();
    }

    if (m_backend) m_backend->Render();
}

}  // namespace platform

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered = platform::ProcessState::Register(
    platform::ProcessState::Stage::Scene, "platform::World", &platform::World::Reset);
}  // namespace
