// Making the process-wide state fresh: resets run stage by stage, in registration order within a
// stage, and a shared listener list empties itself while a plain one is left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ListenerList.h"
#include "platform/ProcessState.h"

namespace {

namespace State = platform::ProcessState;

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Registered out of stage order, from namespace scope as the game's holders are.
const bool kFacade =
    State::Register(State::Stage::Facades, "test facade", [] { Calls().push_back("facade"); });
const bool kSceneA =
    State::Register(State::Stage::Scene, "test scene a", [] { Calls().push_back("scene a"); });
const bool kData = State::Register(State::Stage::Data, "test data", [] { Calls().push_back("data"); });
const bool kSceneB =
    State::Register(State::Stage::Scene, "test scene b", [] { Calls().push_back("scene b"); });

platform::SharedListenerList<int> g_shared{"test shared list"};

TEST(ProcessState, ResetsRunStageByStageAndInRegistrationOrderWithinAStage) {
    ASSERT_TRUE(kFacade && kSceneA && kData && kSceneB);
    Calls().clear();
    State::ResetAll();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"scene a", "scene b", "data", "facade"}));

    Calls().clear();
    State::ResetStage(State::Stage::Scene);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"scene a", "scene b"}));
}

TEST(ProcessState, ASharedListenerListEmptiesItselfAndAPlainOneIsLeftAlone) {
    platform::ListenerList<int> plain;
    int heard = 0;
    g_shared.Subscribe([&heard](int n) { heard += n; });
    plain.Subscribe([&heard](int n) { heard += n; });
    State::ResetAll();
    g_shared.Notify(1);
    plain.Notify(10);
    EXPECT_EQ(heard, 10);
    EXPECT_TRUE(g_shared.Empty());
    EXPECT_EQ(plain.Count(), 1u);
}

}  // namespace
