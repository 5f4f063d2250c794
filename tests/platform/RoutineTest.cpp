/*
 * Runs coroutines owned by behaviours through the world's frame loop and checks when each kind of
 * wait ends, what stops a routine and what is freed then. StartRoutine runs the body up to its
 * first wait, and RunFrame resumes it from there. The routines leave marks in a log or a counter,
 * which the tests compare after a chosen number of frames. The fixture resets the world first,
 * because the expected marks contain frame and step numbers counted from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Node.h"
#include "platform/Time.h"
#include "platform/World.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.f / 60.f;

struct Recorder : Behaviour {
    std::vector<std::string> log;
    int childRuns = 0;

    Routine Frames(int n) {
        log.push_back("start");
        for (int i = 0; i < n; ++i) {
            co_await NextFrame();
            // The frame number goes into the mark, so a resume in the wrong frame shows up and not
            // just a wrong count.
            log.push_back("frame" + std::to_string(Time::frameCount()));
        }
        log.push_back("end");
    }
    Routine GameWait(double s) {
        co_await WaitSeconds(s);
        log.push_back("game");
    }
    Routine RealWait(double s) {
        co_await WaitRealSeconds(s);
        log.push_back("real");
    }
    Routine Steps(int n) {
        for (int i = 0; i < n; ++i) {
            co_await WaitPhysicsStep();
            log.push_back("step" + std::to_string(Time::physicsStepCount()));
        }
    }
    Routine Child() {
        ++childRuns;
        co_await NextFrame();
        log.push_back("child");
    }
    Routine Parent() {
        log.push_back("parent-before");
        // Awaiting a routine runs it as part of this one: the parent goes on when the child has
        // finished, and stopping the parent stops both.
        co_await Child();
        log.push_back("parent-after");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come before the node is made, since the node belongs to the world that
        // is current at that time.
        World::Reset();
        node = Node::Create("owner");
        rec = node->AddBehaviour<Recorder>();
    }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) World::Get().RunFrame(dt);
    }
    Node* node = nullptr;
    Recorder* rec = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenOncePerFrame) {
    rec->StartRoutine(rec->Frames(2));
    EXPECT_EQ(rec->log, (std::vector<std::string>{"start"}));
    Frames(1);
    Frames(1);
    // No wait follows the last frame mark, so "end" is logged in the same frame as "frame2".
    EXPECT_EQ(rec->log, (std::vector<std::string>{"start", "frame1", "frame2", "end"}));
}

TEST_F(RoutineTest, GameTimeStopsUnderTimeScaleZeroWhileRealTimeGoesOn) {
    rec->StartRoutine(rec->GameWait(0.5));
    rec->StartRoutine(rec->RealWait(0.5));
    Time::SetTimeScale(0);
    Frames(40);  // 0.67 s of real time
    EXPECT_EQ(rec->log, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    Frames(29);
    EXPECT_EQ(rec->log.size(), 1u) << "0.483 s of game time is not yet 0.5";
    // This makes 31 frames, or 0.517 s. Thirty would land on 0.5 itself, where rounding could
    // decide either way, so the test looks at both sides of it.
    Frames(2);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, ZeroSecondWaitStillLastsUntilNextFrame) {
    // The wait has already run out when it begins, yet the routine must still give way once.
    rec->StartRoutine(rec->GameWait(0));
    EXPECT_TRUE(rec->log.empty());
    Frames(1);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"game"}));
}

TEST_F(RoutineTest, PhysicsStepWaitsResumeAfterEachStep) {
    // 0.05 s frames hold two or three 0.02 s steps; each wait ends at the next step.
    rec->StartRoutine(rec->Steps(5));
    // A frame of 0.05 s holds two steps and leaves 0.01 s over. The next frame then has 0.06 s to
    // spend, which makes three.
    Frames(1, 0.05f);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"step1", "step2"}));
    Frames(1, 0.05f);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"step1", "step2", "step3", "step4", "step5"}));
}

TEST_F(RoutineTest, ConditionWaits) {
    bool flag = false;
    struct Cond : Behaviour {
        bool* flag;
        int after = 0;
        Routine Run() {
            co_await WaitUntil([this] { return *flag; });
            ++after;
            co_await WaitWhile([this] { return *flag; });
            ++after;
        }
    };
    auto* c = node->AddBehaviour<Cond>();
    // The pointer has no initial value and the wait conditions read through it, so it must be set
    // before the routine starts.
    c->flag = &flag;
    c->StartRoutine(c->Run());
    Frames(3);
    EXPECT_EQ(c->after, 0);
    flag = true;
    Frames(1);
    EXPECT_EQ(c->after, 1);
    // The flag is still true, so the routine has left WaitUntil and is now held by WaitWhile.
    Frames(3);
    EXPECT_EQ(c->after, 1);
    flag = false;
    Frames(1);
    EXPECT_EQ(c->after, 2);
}

TEST_F(RoutineTest, StoppedByHandleOwnerDeactivationAndDestruction) {
    RoutineHandle h = rec->StartRoutine(rec->Frames(10));
    EXPECT_TRUE(h.IsRunning());
    rec->StopRoutine(h);
    // A waiting routine counts as stopped at once, with no frame needed in between.
    EXPECT_FALSE(h.IsRunning());
    Frames(2);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"start"}));

    RoutineHandle h2 = rec->StartRoutine(rec->Frames(10));
    node->SetActive(false);
    EXPECT_FALSE(h2.IsRunning());
    node->SetActive(true);
    Frames(2);
    // The two entries are the "start" marks of the first and second routine. A revived one would
    // have added frame marks.
    EXPECT_EQ(rec->log.size(), 2u) << "reactivation does not revive stopped routines";

    RoutineHandle h3 = rec->StartRoutine(rec->Frames(10));
    node->Destroy();
    Frames(1);  // destruction happens at the end of this frame
    EXPECT_FALSE(h3.IsRunning());
    EXPECT_EQ(World::Get().routines().Count(), 0u);
}

TEST_F(RoutineTest, StartOnInactiveOwnerDoesNothing) {
    node->SetActive(false);
    RoutineHandle h = rec->StartRoutine(rec->Frames(1));
    // The log stays empty as well: the body is not entered, not even up to its first wait.
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(rec->log.empty());
}

TEST_F(RoutineTest, ChildRoutineRunsInlineAndParentContinuesAfterIt) {
    RoutineHandle h = rec->StartRoutine(rec->Parent());
    EXPECT_EQ(rec->childRuns, 1) << "the child starts at once";
    Frames(1);
    // The child ends and the parent goes on within one frame, so nesting routines costs no extra
    // frame.
    EXPECT_EQ(rec->log, (std::vector<std::string>{"parent-before", "child", "parent-after"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, StoppingParentStopsChild) {
    RoutineHandle h = rec->StartRoutine(rec->Parent());
    rec->StopRoutine(h);
    Frames(2);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"parent-before"}));
}

TEST_F(RoutineTest, RoutineStoppingItselfRunsToItsNextWaitOnly) {
    struct SelfStop : Behaviour {
        RoutineHandle handle;
        int steps = 0;
        Routine Run() {
            // This wait also lets StartRoutine return, so handle is filled in before the routine
            // uses it to stop itself.
            co_await NextFrame();
            ++steps;
            StopRoutine(handle);
            ++steps;  // still runs: the routine is only dropped at its next wait
            co_await NextFrame();
            ++steps;
        }
    };
    auto* s = node->AddBehaviour<SelfStop>();
    s->handle = s->StartRoutine(s->Run());
    // The third increment would come in the second frame, so three frames are enough to show that
    // it does not happen.
    Frames(3);
    EXPECT_EQ(s->steps, 2);
}

TEST_F(RoutineTest, ExceptionsLeaveTheFrameLoop) {
    rec->StartRoutine(rec->Throws());
    EXPECT_THROW(Frames(1), std::runtime_error);
    // The routine that threw must be gone from the list, although the exception cut the frame
    // short.
    EXPECT_EQ(World::Get().routines().Count(), 0u);
}

TEST_F(RoutineTest, RoutinesResumeInStartOrderAndNewOnesWaitForNextFrame) {
    struct Order : Behaviour {
        std::vector<int>* out;
        Routine Tag(int id, bool spawn) {
            co_await NextFrame();
            out->push_back(id);
            // The new routine runs to its own NextFrame at once, inside this frame. It must not be
            // resumed in the same pass, so 10 appears a frame later than 1.
            if (spawn) StartRoutine(Tag(id * 10, false));
        }
    };
    std::vector<int> out;
    auto* o = node->AddBehaviour<Order>();
    o->out = &out;
    o->StartRoutine(o->Tag(1, true));
    o->StartRoutine(o->Tag(2, false));
    Frames(1);
    EXPECT_EQ(out, (std::vector<int>{1, 2}));
    Frames(1);
    EXPECT_EQ(out, (std::vector<int>{1, 2, 10}));
}

}  // namespace

namespace {
// Counts live instances; a temporary destroyed twice drives the count below zero.
struct Counted {
    static inline int live = 0;
    Counted() { ++live; }
    Counted(const Counted&) { ++live; }
    // A moved-from object is still destroyed later, so a move has to count like a copy for the sum
    // to return to zero.
    Counted(Counted&&) noexcept { ++live; }
    ~Counted() { --live; }
};

struct TemporaryAwaiter : Behaviour {
    // The callback and the unnamed Counted are parameters, so the coroutine keeps its own copies
    // of them until it is destroyed.
    Routine Child(std::function<void()> onDone, Counted) {
        co_await NextFrame();
        co_await NextFrame();
        onDone();
    }
    Routine WaitsOnTemporaries() {
        Counted c;
        // The condition is never true, so the routine is still waiting when it is stopped, with
        // the lambda's copy of c held by the wait.
        co_await WaitUntil([c] { return false; });
    }
    Routine AwaitsChildWithTemporaries() {
        // Both arguments are temporaries of the parent that live until the co_await expression
        // ends, so stopping here must destroy them along with the child's copies.
        co_await Child([c = Counted()] {}, Counted());
    }
};

TEST_F(RoutineTest, StoppingWhileWaitingDestroysTheTemporariesOfTheWaitExactlyOnce) {
    auto* t = node->AddBehaviour<TemporaryAwaiter>();
    RoutineHandle a = t->StartRoutine(t->WaitsOnTemporaries());
    RoutineHandle b = t->StartRoutine(t->AwaitsChildWithTemporaries());
    // After one frame the child sits at its second wait, so both routines are stopped in the
    // middle of waiting.
    Frames(1);
    EXPECT_GT(Counted::live, 0);
    t->StopRoutine(a);
    t->StopRoutine(b);
    // A count above zero would mean a temporary was leaked, and one below zero that it was
    // destroyed twice.
    EXPECT_EQ(Counted::live, 0);
}
}  // namespace
