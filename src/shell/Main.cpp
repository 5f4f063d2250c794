/*
 * Connects app events to the game: the pause and quit handlers lead to one save routine, which
 * does nothing until the intro sets the loaded flag, while the frame update handles the back key
 * and play time. Subscriptions are made and removed with the same owner pointer, since their
 * callbacks capture this object.
 */
#include "shell/Main.h"

#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "progression/ControllerPlayTime.h"
#include "services/AdManager.h"
#include "services/ScreenWidgets.h"
#include "shell/SaveNotice.h"
#include "shell/UIKeyFocus.h"
#include "shell/UIManager.h"

Main& Main::Instance() {
    // The object is found by name each time and no pointer is kept, so a call after it has been
    // destroyed makes a new one, whose loaded flag starts false again.
    if (platform::Node* existing = platform::World::Get().FindRoot("Main"))
        if (auto* main = existing->GetBehaviour<Main>()) return *main;
    platform::Node* node = platform::Node::Create("Main");
    node->DontDestroyOnLoad();
    Main* main = node->AddBehaviour<Main>();
    node->AddBehaviour<UIKeyFocus>();  // menus by keys and controllers, wherever the run starts
    return *main;
}

void Main::Awake() {
    platform::Input::onApplicationPause.Subscribe(this,
                                                  [this](bool isPause) { OnApplicationPause(isPause); });
    platform::Input::onApplicationQuit.Subscribe(this, [this] { OnApplicationQuit(); });
}

void Main::OnDestroy() {
    platform::Input::onApplicationPause.Unsubscribe(this);
    platform::Input::onApplicationQuit.Unsubscribe(this);
}

void Main::Update() {
    // A service screen over the game (an advert, the leaderboard) takes the key first.
    if (platform::Input::GetBackKeyDown() && !services::Widgets::HandleBackKey())
        UIManager::Instance().AndroidBackKey();
    Controller::PlayTime::AddPlayTime(platform::Time::deltaTime());
}

void Main::OnApplicationPause(bool isPause) {
    // The return to the foreground arrives here as false and needs neither a save nor a new pause
    // time.
    if (!isPause) return;
    SaveData();
    AdManager::Instance().SetPauseTime();
}

void Main::OnApplicationQuit() {
    SaveData();
}

void Main::SaveData() {
    if (!m_isSaveDataLoaded) return;
    SaveNotice::SaveProgress();
}
