#pragma once
// The local game service. Sign-in always succeeds (unless switched off: services/ServiceOptions.h)
// as this installation's player; the leaderboard and the achievements are kept in the data folder
// (GameServiceRecords) and shown on the service's own screen; the cloud saved game "saveFile" is a
// file in the cloud folder (CloudSaveFile), so installations sharing a synced folder share
// progress. Every answer comes on a later frame of the main loop.
//
// Cloud states: opening "saveFile" succeeds when the folder can be read; an existing copy makes
// the state valid with the copy's last-modified time, a missing one leaves it not valid (a new
// saved game, written by the first save). A copy that cannot be read back fails the load and
// changes nothing.
#include <optional>
#include <string>

#include "platform/Lifetime.h"
#include "platform/ListenerList.h"
#include "services/GameServiceManager.h"
#include "services/GameServiceRecords.h"

namespace services {
class GameServiceScreen;
}

class GameServiceLocal : public IGameService {
public:
    GameServiceLocal();
    ~GameServiceLocal() override;

    SaveDataValid GetSaveDataValid() override { return m_saveDataValid; }
    // Signed out, the records of the data folder read, the saved-game state reset.
    void Init() override;
    void AddEventChangeLogin(const void* owner, LoginListener actionChangeLogin) override;
    void RemoveEventChangeLogin(const void* owner) override;
    void AddEventChangeSaveFile(const void* owner, SaveFileListener actionChangeSaveFile) override;
    void RemoveEventChangeSaveFile(const void* owner) override;
    bool IsLogin() override { return m_isLogin; }
    void Login(LoginListener actionLoginResult, std::function<void()> onCompleteSaveFile) override;
    void Logout() override;
    void ReportAchievemnet(const std::string& id) override;
    void ShowAchievement() override;
    void ReportLeaderboard(int64_t score, const std::string& id) override;
    void ShowLeaderboard() override;
    void ShowLeaderboard(const std::string& id) override;
    void SaveData(std::vector<uint8_t> data, std::function<void(bool)> actionSaveResult) override;
    void LoadData(std::function<void(bool, std::vector<uint8_t>)> actionLoadResult) override;

    const services::GameServiceRecords& records() const { return m_records; }
    // The service's screen while it is open.
    services::GameServiceScreen* screen() const { return m_screen.get(); }

    platform::ListenerList<SaveDataValid> eventChangeSaveFile;
    platform::ListenerList<bool> eventChangeLogin;

private:
    void ResetSaveDataValid();
    // Opens "saveFile" of the cloud folder; on success the state is refreshed and the
    // continuation runs, on failure only onFailed (after a sign-in: nothing follows).
    void OpenSaveGame(std::function<void()> continuation, std::function<void()> onFailed = {});
    void ReadSaveGame(const std::function<void(bool, std::vector<uint8_t>)>& actionLoadResult);
    void OpenScreen(const std::optional<std::string>& leaderboardId);
    // Runs on a later frame, and not at all once this service is gone.
    void Later(std::function<void()> action);

    SaveDataValid m_saveDataValid;
    bool saveGameData = false;  // a saved game is open (the handle of the real service)
    bool m_isLogin = false;
    services::GameServiceRecords m_records;
    platform::Ref<services::GameServiceScreen> m_screen;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};
