// One call makes the game fresh: no listener of the earlier game, no data, no save, no round,
// and the facades back to their silent defaults.
#include "platform/ProcessState.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerSetting.h"
#include "progression/ControllerUser.h"
#include "progression/ProgressionFixture.h"

namespace progressiontest {
namespace {

TEST_F(ProgressionTest, ResettingTheProcessStateLeavesAFreshGame) {
    Controller::Init();
    platform::SharedListenerList<>* lists[] = {&Controller::User::m_eventChangeGem,
                                               &Controller::Ingame::m_eventChangeGameState,
                                               &Controller::Setting::m_eventChangePush};
    for (auto* list : lists) list->Subscribe([] {});
    Data::Ingame().score = 70;
    ASSERT_FALSE(Data::Level().levelDatas.empty());
    ASSERT_EQ(&SoundFacade::Get(), &sound);

    platform::ProcessState::ResetAll();
    for (auto* list : lists) EXPECT_TRUE(list->Empty());
    EXPECT_EQ(Data::Ingame().score, 0);
    EXPECT_TRUE(Data::Level().levelDatas.empty());
    EXPECT_NE(&SoundFacade::Get(), &sound);
    const size_t before = events.size();
    AnalyticsManager::Instance().UseGem("shop");  // the silent implementation now
    EXPECT_EQ(events.size(), before);
}

}  // namespace
}  // namespace progressiontest
