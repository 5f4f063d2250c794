/*
 * Works through a parsed script between frames, one command at a time. Advance hands a command to
 * Start first and, while it is unfinished, to Continue before each later frame; both answer true
 * when the command is over. m_framesLeft and m_until hold the state of the single wait in
 * progress, so Start sets them before Continue reads them. Errors travel apart from that answer:
 * Fail fills m_error and its caller still returns true, which is why Advance looks at m_error
 * before anything else.
 */
#include "ScriptRunner.h"

#include "ScriptPress.h"
#include "StateDump.h"
#include "platform/Backend.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/World.h"
#include "services/Clock.h"

namespace app {
namespace {
using namespace platform;

// Frame-clock seconds add up in steps of 1/60; a wait of 1.5 s must not need a 91st frame.
constexpr double kClockSlack = 1e-6;

double RealTime() {
    return World::Get().clock().realTime;
}

// Without a main camera the point passes through unchanged, so the script's coordinates are then
// used as screen coordinates.
Vec2 WorldToScreen(float x, float y) {
    if (Camera* camera = Camera::main()) {
        Vec3 s = camera->WorldToScreenPoint({x, y, 0});
        return {s.x, s.y};
    }
    return {x, y};
}

std::string Joined(const std::vector<std::string>& values) {
    std::string all;
    for (const auto& v : values) all += (all.empty() ? "" : ",") + v;
    return all;
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<script::Command> commands, Backend& backend, std::FILE* out)
    : m_commands(std::move(commands)), m_backend(backend), m_out(out) {}

// A failed command leaves m_index where it was, so this still gives the failing line afterwards.
int ScriptRunner::currentLine() const {
    return m_index < m_commands.size() ? m_commands[m_index].line : 0;
}

// The text begins with "line", so m_error is not empty after a call even if the message is;
// Advance relies on that to notice the failure.
void ScriptRunner::Fail(const script::Command& command, const std::string& message) {
    m_error = "line " + std::to_string(command.line) + " (" + script::Quoted(command.text) + "): " + message;
}

// One call can run several commands. For a press, a wait of 2 frames and a dump, the first call
// presses and begins the wait, the second goes on waiting, and the third ends the wait and dumps.
ScriptRunner::Step ScriptRunner::Advance() {
    while (m_index < m_commands.size()) {
        const script::Command& command = m_commands[m_index];
        bool done = m_waiting ? Continue(command) : Start(command);
        if (!m_error.empty()) return Step::Failed;
        if (!done) {
            m_waiting = true;
            return Step::RunFrame;
        }
        m_waiting = false;
        ++m_index;
    }
    return Step::Finished;
}

void ScriptRunner::PressKey(const script::Key& k) {
    if (k.isBack) {
        Input::QueueBackKey();
        return;
    }
    // Down and up in one frame, in order: the key is seen with Shift held.
    if (k.shift) Input::QueueKey(Input::Key::Shift, true);
    Input::QueueKey(k.key, true);
    Input::QueueKey(k.key, false);
    if (k.shift) Input::QueueKey(Input::Key::Shift, false);
}

bool ScriptRunner::Start(const script::Command& command) {
    using namespace script;
    const Action& a = command.action;
    if (auto* w = std::get_if<WaitFrames>(&a)) {
        // Continue takes the first frame off at once: 2 becomes 1 here and 0 on the next call, and
        // the call after that ends the wait. A count of zero ends it without a frame.
        m_framesLeft = w->frames;
        return Continue(command);
    }
    if (auto* w = std::get_if<WaitSeconds>(&a)) {
        m_until = RealTime() + w->seconds;
        return Continue(command);
    }
    if (auto* w = std::get_if<WaitFor>(&a)) {
        // The field is compared right away, so a value that is already there costs no frame. A
        // limit of 2 gives three comparisons: now and after each of the two frames.
        m_framesLeft = w->maxFrames;
        return Continue(command);
    }
    if (auto* p = std::get_if<Press>(&a)) {
        // The optional flag excuses only a plain press; a problem from PressThrough fails the
        // script regardless.
        if (p->through) {
            std::string problem = ScriptPress::PressThrough(p->path);
            if (!problem.empty()) Fail(command, problem);
            return true;
        }
        ScriptPress::PressResult pressed = ScriptPress::Press(p->path);
        if (pressed.kind != ScriptPress::PressResult::Kind::Pressed && !p->optional)
            Fail(command, pressed.problem);
        return true;
    }
    if (auto* t = std::get_if<Touch>(&a)) {
        Vec2 screen = WorldToScreen(t->x, t->y);
        switch (t->phase) {
            case Touch::Phase::Down:
                Input::QueuePointerDown(screen);
                break;
            case Touch::Phase::Drag:
                Input::QueuePointerMove(screen);
                break;
            case Touch::Phase::Up:
                Input::QueuePointerUp(screen);
                break;
        }
        return true;
    }
    if (std::holds_alternative<Back>(a)) {
        Input::QueueBackKey();
        return true;
    }
    if (auto* k = std::get_if<Key>(&a)) {
        PressKey(*k);
        if (!k->until) return true;
        // The press above is the first of the allowed ones, so a limit of 3 leaves 2. Returning
        // false lets a frame run before the field is compared, since the press has only been
        // queued.
        m_framesLeft = k->until->maxFrames - 1;
        return false;
    }
    if (auto* c = std::get_if<ClockSet>(&a)) {
        services::Clock::SetFixedNow(c->moment);
        return true;
    }
    if (auto* c = std::get_if<ClockAdvance>(&a)) {
        services::Clock::AdvanceSeconds(c->seconds);
        return true;
    }
    if (auto* s = std::get_if<Screenshot>(&a)) {
        if (!m_backend.SaveScreenshot(s->file))
            Fail(command, "the screenshot " + s->file.string() + " could not be saved");
        return true;
    }
    if (auto* r = std::get_if<Resize>(&a)) {
        m_backend.ResizeWindow(r->width, r->height);
        return true;
    }
    if (std::holds_alternative<Dump>(a)) {
        std::string line = StateDump::Line();
        std::fprintf(m_out, "%s\n", line.c_str());
        // Flushed at once, so a reader on a pipe gets the line while the script is still running.
        std::fflush(m_out);
        return true;
    }
    // Reached by an action type that has no branch above. A new type needs one here, and another
    // in Continue if it can wait.
    Fail(command, "this command cannot run");
    return true;
}

bool ScriptRunner::Continue(const script::Command& command) {
    using namespace script;
    const Action& a = command.action;
    if (std::holds_alternative<WaitFrames>(a)) {
        if (m_framesLeft <= 0) return true;
        --m_framesLeft;
        return false;
    }
    if (std::holds_alternative<WaitSeconds>(a)) return RealTime() + kClockSlack >= m_until;
    // Start leaves a key unfinished only when until is set, so it can be dereferenced here.
    if (auto* k = std::get_if<Key>(&a)) {
        // Pressed once a frame until the field holds a value or the presses run out.
        const WaitFor& w = *k->until;
        StateDump::Lookup found = StateDump::Match(w.key, w.values);
        // An unknown section fails at once, as waiting cannot add one. A missing field is waited
        // for, because it may appear as the state changes.
        if (!found.section) {
            Fail(command, "the dump has no field " + w.key);
            return true;
        }
        // Tested before the limit, so a last press that brought the value still counts.
        if (found.matches) return true;
        if (m_framesLeft <= 0) {
            Fail(command, (found.found ? w.key + " is " + found.current + ", not " + Joined(w.values)
                                       : "the dump has no field " + w.key) +
                              ", after " + std::to_string(w.maxFrames) + " presses of " + k->name);
            return true;
        }
        --m_framesLeft;
        PressKey(*k);
        return false;
    }
    if (auto* w = std::get_if<WaitFor>(&a)) {
        StateDump::Lookup found = StateDump::Match(w->key, w->values);
        if (!found.section) {
            Fail(command, "the dump has no field " + w->key);
            return true;
        }
        if (found.matches) return true;
        if (m_framesLeft <= 0) {
            Fail(command, found.found ? w->key + " is " + found.current + ", not " + Joined(w->values) +
                                            ", after " + std::to_string(w->maxFrames) + " frames"
                                      : "the dump has no field " + w->key + " (after " +
                                            std::to_string(w->maxFrames) + " frames)");
            return true;
        }
        --m_framesLeft;
        return false;
    }
    return true;
}

}  // namespace app
