/*
 * Keeps the player's records and the state of the cloud saved game, and answers sign-in, save and
 * load requests in steps queued through Later(). Init() loads the records and resets the state;
 * Login() sets the signed-in flag and then opens the saved game, which sets saveGameData.
 * SaveData() and LoadData() refuse unless both flags hold. OpenSaveGame() queues a step of its
 * own, so a request that passes through it takes more than one step to reach its final callback.
 */
#include "services/GameServiceLocal.h"

#include "platform/Log.h"
#include "platform/Node.h"
#include "services/Clock.h"
#include "services/CloudSaveFile.h"
#include "services/GameServiceScreen.h"
#include "services/MainLoop.h"
#include "services/ServiceOptions.h"
#include "services/ServiceTexts.h"
#include "tables/Data.h"

using services::CloudSaveFile::OpenStatus;

GameServiceLocal::GameServiceLocal() = default;

// The screen's node is marked to survive scene loads, so it has to be destroyed here or it could
// outlast the service that opened it.
GameServiceLocal::~GameServiceLocal() {
    if (auto* screen = m_screen.get()) screen->node()->Destroy();
}

// Queued actions capture a raw this. m_alive is the only strong reference to its token, so the
// token expires with the service and the action is then dropped; its callbacks are not called in
// that case.
void GameServiceLocal::Later(std::function<void()> action) {
    std::weak_ptr<char> alive = m_alive;
    services::MainLoop::Post([alive, action = std::move(action)] {
        if (!alive.expired()) action();
    });
}

void GameServiceLocal::Init() {
    m_isLogin = false;
    saveGameData = false;
    platform::Log::Info(
        "Game service: local player service started (records and cloud copy on this machine)");
    m_records.Load();
    ResetSaveDataValid();
}

void GameServiceLocal::ResetSaveDataValid() {
    // Not valid, stamped with the current time; the listeners are told even if the state was
    // already not valid.
    m_saveDataValid = SaveDataValid{false, services::Clock::Now()};
    eventChangeSaveFile.Notify(m_saveDataValid);
}

void GameServiceLocal::AddEventChangeLogin(const void* owner, LoginListener actionChangeLogin) {
    eventChangeLogin.Subscribe(owner, std::move(actionChangeLogin));
}

void GameServiceLocal::RemoveEventChangeLogin(const void* owner) {
    eventChangeLogin.Unsubscribe(owner);
}

void GameServiceLocal::AddEventChangeSaveFile(const void* owner, SaveFileListener actionChangeSaveFile) {
    eventChangeSaveFile.Subscribe(owner, std::move(actionChangeSaveFile));
}

void GameServiceLocal::RemoveEventChangeSaveFile(const void* owner) {
    eventChangeSaveFile.Unsubscribe(owner);
}

// The flag is set before any callback, so IsLogin() already gives the new answer inside them. The
// caller hears first, then the listeners. A refused sign-in runs onCompleteSaveFile straight away;
// an accepted one runs it only after the saved game has opened.
void GameServiceLocal::Login(LoginListener actionLoginResult, std::function<void()> onCompleteSaveFile) {
    Later([this, actionLoginResult = std::move(actionLoginResult),
           onCompleteSaveFile = std::move(onCompleteSaveFile)] {
        const bool result = services::Options::IsSignInEnabled();
        if (!result) platform::Log::Info("Game service: sign-in is switched off");
        m_isLogin = result;
        if (actionLoginResult) actionLoginResult(result);
        eventChangeLogin.Notify(result);
        if (result)
            OpenSaveGame(onCompleteSaveFile);
        else if (onCompleteSaveFile)
            onCompleteSaveFile();
    });
}

// Takes effect at once instead of through Later(). Both flags are cleared before any listener
// runs, and the saved-game listeners hear before the login listeners.
void GameServiceLocal::Logout() {
    m_isLogin = false;
    saveGameData = false;
    ResetSaveDataValid();
    eventChangeLogin.Notify(false);
}

void GameServiceLocal::OpenSaveGame(std::function<void()> continuation, std::function<void()> onFailed) {
    Later([this, continuation = std::move(continuation), onFailed = std::move(onFailed)] {
        const auto folder = services::Options::CloudFolder();
        const auto opened = services::CloudSaveFile::Open(folder);
        if (opened.status == OpenStatus::Failed) {
            platform::Log::Warning("Game service: cannot open the cloud saved game: " + opened.error);
            if (onFailed) onFailed();
            return;
        }
        // A missing copy counts as open too, otherwise the first save would be refused by the
        // check in SaveData(). In that case m_saveDataValid is left as it was, and the listeners
        // are still notified.
        saveGameData = true;
        if (opened.status == OpenStatus::Present)
            m_saveDataValid = SaveDataValid{true, opened.metadata.lastModified};
        eventChangeSaveFile.Notify(m_saveDataValid);
        if (continuation) continuation();
    });
}

// Runs inside a step that LoadData() or OpenSaveGame() has already queued, so it calls back
// directly. Failure hands over false with an empty vector and leaves the saved-game state alone.
void GameServiceLocal::ReadSaveGame(const std::function<void(bool, std::vector<uint8_t>)>& actionLoadResult) {
    std::string error;
    auto bytes = services::CloudSaveFile::Read(services::Options::CloudFolder(), &error);
    if (!bytes) {
        platform::Log::Warning("Game service: cannot load the cloud saved game: " + error);
        if (actionLoadResult) actionLoadResult(false, {});
        return;
    }
    if (actionLoadResult) actionLoadResult(true, std::move(*bytes));
}

void GameServiceLocal::SaveData(std::vector<uint8_t> data, std::function<void(bool)> actionSaveResult) {
    Later([this, data = std::move(data), actionSaveResult = std::move(actionSaveResult)] {
        // Checked when the step runs, not when SaveData() is called, so a logout in between stops
        // the write. The data travels inside the queued action, independent of the caller's
        // buffer.
        if (!m_isLogin || !saveGameData) {
            platform::Log::Warning("Game service: no cloud saved game is open; nothing was written");
            if (actionSaveResult) actionSaveResult(false);
            return;
        }
        std::string error;
        if (!services::CloudSaveFile::Write(services::Options::CloudFolder(), data, services::Clock::Now(),
                                            &error)) {
            platform::Log::Warning("Game service: cannot write the cloud saved game: " + error);
            if (actionSaveResult) actionSaveResult(false);
            return;
        }
        // The copy is written; a failure to reopen it still says so rather than leave the
        // caller without an answer.
        OpenSaveGame(
            [actionSaveResult] {
                // The reopening has by now refreshed m_saveDataValid from the new copy and
                // notified the listeners, so the caller finds the new time in place.
                if (actionSaveResult) actionSaveResult(true);
            },
            [actionSaveResult] {
                if (actionSaveResult) actionSaveResult(false);
            });
    });
}

void GameServiceLocal::LoadData(std::function<void(bool, std::vector<uint8_t>)> actionLoadResult) {
    Later([this, actionLoadResult = std::move(actionLoadResult)] {
        if (!m_isLogin || !saveGameData) {
            platform::Log::Warning("Game service: no cloud saved game is open; nothing was loaded");
            if (actionLoadResult) actionLoadResult(false, {});
            return;
        }
        // A valid state is reopened first, so that the time and the listeners are up to date
        // before the bytes are handed over. Otherwise the read is tried directly: it reports false
        // while there is no copy, but can still succeed if one has appeared in the folder since
        // the opening.
        if (m_saveDataValid.isValid)
            OpenSaveGame([this, actionLoadResult] { ReadSaveGame(actionLoadResult); },
                         [actionLoadResult] {
                             if (actionLoadResult) actionLoadResult(false, {});
                         });
        else
            ReadSaveGame(actionLoadResult);
    });
}

void GameServiceLocal::ReportAchievemnet(const std::string& id) {
    // Kept for this installation's player whether signed in or not; re-reports change nothing.
    if (m_records.Unlock(id, services::Clock::Now())) platform::Log::Info("Game service: achievement " + id);
}

void GameServiceLocal::ReportLeaderboard(int64_t score, const std::string& id) {
    // Unlike achievements, scores reported while signed out are dropped, not kept for later.
    if (!m_isLogin) return;
    m_records.ReportScore(id, score, services::Clock::Now());
}

// The catalogue lists the level achievements in table order and then the classic turns; the screen
// keeps that order.
void GameServiceLocal::OpenScreen(const std::optional<std::string>& leaderboardId) {
    std::vector<services::AchievementEntry> catalogue;
    const Data::AchievementHolder& achievements = Data::Achievement();
    for (const AchievementGameServiceData& row : achievements.achievementGameServiceDatas)
        catalogue.push_back({row.GetID(), row.level});
    for (int32_t turn : Data::AchievementHolder::classicAchievementTurns)
        catalogue.push_back({achievements.GetClassicAchievementID(turn), turn, true});
    const std::map<std::string, std::string> boardNames{
        {achievements.GetLeaderboardID(), services::Texts::Get(services::Texts::kBoardLevels)},
        {achievements.GetClassicLeaderboardID(), services::Texts::Get(services::Texts::kBoardClassic)}};
    // At most one screen is kept: an open one is destroyed before m_screen is pointed at its
    // replacement.
    if (auto* open = m_screen.get()) open->node()->Destroy();
    platform::Node* node = platform::Node::Create("GameServiceScreen");
    node->DontDestroyOnLoad();
    // The rows are made once, from the records as they stand at this call.
    m_screen = node->AddBehaviour<services::GameServiceScreen>(
        services::GameServiceBoard::Make(m_records, leaderboardId, catalogue, boardNames));
}

// Opens the same screen as ShowLeaderboard() without an id: every board with a score, and the
// achievements.
void GameServiceLocal::ShowAchievement() {
    OpenScreen(std::nullopt);
}
void GameServiceLocal::ShowLeaderboard() {
    OpenScreen(std::nullopt);
}
void GameServiceLocal::ShowLeaderboard(const std::string& id) {
    OpenScreen(id);
}
