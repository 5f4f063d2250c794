/*
 * Drives coroutines from the frame loop through one shared record per started routine. A wait
 * writes its kind, deadline and the innermost suspended frame into that record, and control falls
 * back to Drive, which had resumed it. Later walks over the records test what was written and call
 * Drive again. Finished or stopped records are removed only outside a walk, because the walks go
 * by index.
 */
#include "platform/Routine.h"

#include <cassert>

#include "platform/Behaviour.h"
#include "platform/World.h"

namespace platform {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (m_handle) m_handle.destroy();
        m_handle = o.m_handle;
        o.m_handle = {};
    }
    return *this;
}

Routine::~Routine() {
    // Destroying a frame destroys its locals, among them any child routine it was awaiting.
    if (m_handle) m_handle.destroy();
}

// Runs when a routine's body has ended. A child hands control straight back to its awaiting
// parent; the outermost routine has no continuation, so it marks the record finished and the no-op
// handle returns control to Drive.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) return p.continuation;
    if (p.state) p.state->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& child = m_handle.promise();
    child.continuation = parent;
    // Sharing the parent's record lets a wait inside the child store the child's frame as the one
    // to resume, at any nesting depth.
    child.state = parent.promise().state;
    return m_handle;  // the child starts at once
}

void Routine::await_resume() {
    // Rethrows a child's exception inside the parent, which may catch it; uncaught, it climbs
    // level by level to the outermost promise, where Drive picks it up.
    if (m_handle && m_handle.promise().exception) std::rethrow_exception(m_handle.promise().exception);
}

void Wait::await_suspend(Routine::Handle h) {
    RoutineState* s = h.promise().state;
    assert(s && "a wait was awaited outside a started routine");
    const Clock& c = World::Get().clock();
    s->suspended = h;
    s->kind = kind;
    // Due and ResumePhysicsStep compare against these stamps, so a zero-second wait made in frame
    // 10 cannot resume before frame 11.
    s->yieldFrame = c.frameCount;
    s->yieldStep = c.physicsSteps;
    s->condition = std::move(condition);
    if (kind == WaitKind::GameSeconds) s->until = c.gameTime + seconds;
    if (kind == WaitKind::RealSeconds) s->until = c.realTime + seconds;
}

bool RoutineHandle::IsRunning() const {
    auto s = m_state.lock();
    return s && !s->finished && !s->stopped;
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.valid()) return {};
    auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    if (owner) state->ownerToken = owner->LifeToken();
    state->top = std::move(routine);
    // The promise holds a plain pointer to the record, so it must be set before the first resume:
    // Wait::await_suspend reads it.
    state->top.m_handle.promise().state = state.get();
    state->suspended = state->top.m_handle;
    m_states.push_back(state);
    RoutineHandle handle{state};
    Drive(state);
    return handle;
}

void RoutineScheduler::Drive(const std::shared_ptr<RoutineState>& keep) {
    RoutineState& s = *keep;
    if (s.finished || s.stopped) return;
    // Cleared so that an old wait is not mistaken for a current one; the next wait sets it again
    // during resume().
    s.kind = WaitKind::None;
    s.running = true;
    s.suspended.resume();
    s.running = false;
    std::exception_ptr error;
    // An escaped exception also ends in the done state. It is copied out here because the promise
    // holding it is destroyed with the frames below.
    if (s.top.done()) {
        s.finished = true;
        error = s.top.m_handle.promise().exception;
    }
    if (s.finished || s.stopped) {
        s.condition = nullptr;
        s.top = Routine();  // frees the frames now, not at the next compaction
    }
    // Inside a walk, erasing would shift the indices still to be visited, so the walk compacts
    // once at its end.
    if (m_walkDepth == 0) Compact();
    if (error) std::rethrow_exception(error);
}

bool RoutineScheduler::Due(const RoutineState& s) const {
    const Clock& c = World::Get().clock();
    if (c.frameCount <= s.yieldFrame) return false;
    switch (s.kind) {
        case WaitKind::Frame:
            return true;
        case WaitKind::GameSeconds:
            return c.gameTime >= s.until;
        case WaitKind::RealSeconds:
            return c.realTime >= s.until;
        case WaitKind::Until:
            // An empty condition counts as met for both Until and While, so such a wait ends on
            // the next frame.
            return !s.condition || s.condition();
        case WaitKind::While:
            return !s.condition || !s.condition();
        case WaitKind::PhysicsStep:
        case WaitKind::None:
            return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrame() {
    ++m_walkDepth;
    // Routines started during the walk are not visited by it.
    const size_t count = m_states.size();
    for (size_t i = 0; i < count; ++i) {
        // The copied pointer keeps the record alive and stays good if a routine started by Drive
        // makes the vector reallocate.
        std::shared_ptr<RoutineState> s = m_states[i];
        if (!s->finished && !s->stopped && !s->running && Due(*s)) Drive(s);
    }
    --m_walkDepth;
    Compact();
}

void RoutineScheduler::ResumePhysicsStep() {
    ++m_walkDepth;
    const int64_t step = World::Get().clock().physicsSteps;
    const size_t count = m_states.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> s = m_states[i];
        // A wait made at step count 7 is due once the count reads 8.
        if (!s->finished && !s->stopped && !s->running && s->kind == WaitKind::PhysicsStep &&
            step > s->yieldStep)
            Drive(s);
    }
    --m_walkDepth;
    Compact();
}

void RoutineScheduler::StopState(RoutineState& s) {
    if (s.finished || s.stopped) return;
    s.stopped = true;
    // A routine that stops itself keeps its frame until it next suspends (Drive frees it then).
    if (!s.running) {
        s.condition = nullptr;
        s.top = Routine();
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto s = handle.m_state.lock()) StopState(*s);
    if (m_walkDepth == 0) Compact();
}

void RoutineScheduler::StopAllOf(const Behaviour* owner) {
    for (size_t i = 0; i < m_states.size(); ++i) {
        auto s = m_states[i];  // keep alive: destroying a frame may run code that starts routines
        if (s->owner == owner) StopState(*s);
    }
    if (m_walkDepth == 0) Compact();
}

void RoutineScheduler::StopAll() {
    for (size_t i = 0; i < m_states.size(); ++i) {
        auto s = m_states[i];
        StopState(*s);
    }
    if (m_walkDepth == 0) Compact();
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (auto& s : m_states) n += (!s->finished && !s->stopped) ? 1 : 0;
    return n;
}

void RoutineScheduler::Compact() {
    // A stopped routine that is still executing stays listed until its Drive call returns.
    std::erase_if(m_states, [](const std::shared_ptr<RoutineState>& s) {
        return (s->finished || s->stopped) && !s->running;
    });
}

}  // namespace platform
