/*
 * Keeps a queue of actions stamped with the frame they were posted in, and runs them from a
 * behaviour's Update once the frame counter has moved on. Post makes the runner when needed, while
 * Pending only looks. The queue has no lock, so posts belong on the thread that runs the frames.
 */
#include "services/MainLoop.h"

#include <deque>
#include <utility>

#include "platform/Behaviour.h"
#include "platform/Lifetime.h"
#include "platform/Node.h"
#include "platform/Time.h"

namespace services::MainLoop {
namespace {

class MainLoopRunner : public platform::Behaviour {
public:
    void Post(std::function<void()> action) {
        m_actions.push_back({platform::Time::frameCount(), std::move(action)});
    }
    size_t Pending() const { return m_actions.size(); }

    // Stamps never fall along the queue, so checking the front is enough. An action posted in
    // frame 10 runs in 11; one it posts is stamped 11 and ends the loop.
    void Update() override {
        const int64_t frame = platform::Time::frameCount();
        // Only what was posted before this frame: an action posting another defers it.
        while (!m_actions.empty() && m_actions.front().frame < frame) {
            // Taken off the queue before the call, because the action may post and so change the
            // deque.
            auto action = std::move(m_actions.front().action);
            m_actions.pop_front();
            if (action) action();
        }
    }

private:
    struct Entry {
        int64_t frame;
        std::function<void()> action;
    };
    std::deque<Entry> m_actions;
};

platform::Ref<MainLoopRunner>& Runner() {
    static platform::Ref<MainLoopRunner> runner;
    return runner;
}

MainLoopRunner& EnsureRunner() {
    auto& runner = Runner();
    if (!runner || runner->node()->IsDestroyed()) {
        platform::Node* node = platform::Node::Create("ServiceMainLoop");
        node->DontDestroyOnLoad();
        runner = node->AddBehaviour<MainLoopRunner>();
    }
    return *runner;
}

}  // namespace

void Post(std::function<void()> action) {
    EnsureRunner().Post(std::move(action));
}

size_t Pending() {
    auto& runner = Runner();
    return runner ? runner->Pending() : 0;
}

}  // namespace services::MainLoop
