#pragma once
// Routines: resumable tasks written as C++20 coroutines, owned by a behaviour.
//
//   Routine GameWall::ShowCollisionEffect() {
//       m_objCollisionEffect->SetActive(true);
//       co_await WaitSeconds(0.1f);
//       m_objCollisionEffect->SetActive(false);
//   }
//   m_coroutineCollisionEffect = StartRoutine(ShowCollisionEffect());
//
// A routine runs at once, inside StartRoutine, up to its first wait; afterwards it is resumed by
// the frame loop only. Waits:
//   WaitSeconds(t)      t seconds of game time (stands still while the time scale is 0)
//   WaitRealSeconds(t)  t seconds of real time
//   NextFrame()         the next frame's routine phase
//   WaitPhysicsStep()   the end of the next physics step
//   WaitUntil(f) / WaitWhile(f)  checked once per frame, from the next frame on
// Every wait lasts at least until the next frame (or physics step), even with t <= 0.
// `co_await other()` runs another routine as a child: it starts at once and the awaiting routine
// continues when it has finished.
//
// Hazard: a coroutine lambda's captures live in the lambda object, not in the coroutine frame.
// Write routines as member functions or free functions taking their arguments by value.
// Hazard: GCC 12 destroys the temporaries of a co_await expression twice when a routine stopped
// at that wait is torn down (a lambda with captures passed to WaitUntil, a std::function argument
// of an awaited child). The project builds with clang for that reason; RoutineTest checks it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace platform {

class Behaviour;
struct RoutineState;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        RoutineState* state = nullptr;         // scheduler record of the outermost routine
        std::exception_ptr exception;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : m_handle(o.m_handle) { o.m_handle = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(m_handle); }
    bool done() const { return !m_handle || m_handle.done(); }

    // Awaiting a routine from another runs it as a child.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : m_handle(h) {}
    Handle m_handle;
};

// A handle to a started routine. Empty when default-made; IsRunning() turns false when the
// routine finishes or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void reset() { m_state.reset(); }

private:
    friend class RoutineScheduler;
    friend class Behaviour;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : m_state(std::move(s)) {}
    std::weak_ptr<RoutineState> m_state;
};

enum class WaitKind { None, Frame, GameSeconds, RealSeconds, PhysicsStep, Until, While };

// The awaitable behind every wait.
struct Wait {
    WaitKind kind = WaitKind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

inline Wait NextFrame() {
    return Wait{WaitKind::Frame, 0, {}};
}
inline Wait WaitSeconds(double seconds) {
    return Wait{WaitKind::GameSeconds, seconds, {}};
}
inline Wait WaitRealSeconds(double seconds) {
    return Wait{WaitKind::RealSeconds, seconds, {}};
}
inline Wait WaitPhysicsStep() {
    return Wait{WaitKind::PhysicsStep, 0, {}};
}
inline Wait WaitUntil(std::function<bool()> f) {
    return Wait{WaitKind::Until, 0, std::move(f)};
}
inline Wait WaitWhile(std::function<bool()> f) {
    return Wait{WaitKind::While, 0, std::move(f)};
}

// The scheduler record of one started routine.
struct RoutineState {
    Routine top;  // owns the outermost coroutine frame
    Behaviour* owner = nullptr;
    std::weak_ptr<char> ownerToken;
    std::coroutine_handle<> suspended;  // innermost frame waiting to be resumed
    WaitKind kind = WaitKind::None;
    double until = 0;
    int64_t yieldFrame = 0;
    int64_t yieldStep = 0;
    std::function<bool()> condition;
    bool finished = false;
    bool stopped = false;
    bool running = false;
};

// Runs routines in the order they were started. One per World.
class RoutineScheduler {
public:
    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAllOf(const Behaviour* owner);
    void StopAll();
    // Frame phase: resumes frame, time and condition waits that are due.
    void ResumeFrame();
    // After a physics step: resumes the routines waiting for the end of a step.
    void ResumePhysicsStep();
    size_t Count() const;

private:
    void Drive(const std::shared_ptr<RoutineState>& state);
    bool Due(const RoutineState& s) const;
    void StopState(RoutineState& s);
    void Compact();
    std::vector<std::shared_ptr<RoutineState>> m_states;
    int m_walkDepth = 0;
};

}  // namespace platform
