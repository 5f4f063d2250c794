#pragma once
// The game-services facade: sign-in, one leaderboard (the highest cleared level), achievements
// (levels cleared) and the cloud saved game "saveFile". The game calls
// GameServiceManager::Instance(); Init() installs the local implementation (GameServiceLocal).
// Until then the player counts as signed out, every report is dropped and every cloud request
// fails.
//
// Answers come later, on the main loop, never inside the call that asked. Listeners are keyed by
// an owner, so a screen removes exactly its own.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "save/DateTime.h"

class IGameService;

class GameServiceManager {
public:
    // The state of the cloud saved game: isValid once an existing cloud copy has been opened
    // (since the start or the last sign-out); dateTime is its last-modified time, or the time
    // the state was reset while not valid.
    struct SaveDataValid {
        bool isValid = false;
        DateTime dateTime;
    };

    // The installed implementation, or a signed-out one.
    static IGameService& Instance();
    // Installs the implementation; nullptr restores the signed-out one.
    static void SetImplementation(std::unique_ptr<IGameService> implementation);

    // Installs and initialises the local game service (start-up).
    static void Init();
};

class IGameService {
public:
    using SaveDataValid = GameServiceManager::SaveDataValid;
    using LoginListener = std::function<void(bool isLogin)>;
    using SaveFileListener = std::function<void(SaveDataValid state)>;

    virtual ~IGameService() = default;

    virtual SaveDataValid GetSaveDataValid() { return {}; }
    virtual void Init() {}
    virtual void AddEventChangeLogin(const void* /*owner*/, LoginListener /*actionChangeLogin*/) {}
    virtual void RemoveEventChangeLogin(const void* /*owner*/) {}
    virtual void AddEventChangeSaveFile(const void* /*owner*/, SaveFileListener /*actionChangeSaveFile*/) {}
    virtual void RemoveEventChangeSaveFile(const void* /*owner*/) {}
    virtual bool IsLogin() { return false; }
    // Signs in; actionLoginResult gets the result. On success the cloud saved game is opened and
    // onCompleteSaveFile runs once it is open (not at all when opening fails); after a failed
    // sign-in onCompleteSaveFile runs at once.
    virtual void Login(LoginListener actionLoginResult, std::function<void()> onCompleteSaveFile) {
        if (actionLoginResult) actionLoginResult(false);
        if (onCompleteSaveFile) onCompleteSaveFile();
    }
    virtual void Logout() {}
    // Reports the achievement as unlocked (progress 100); the answer is ignored.
    virtual void ReportAchievemnet(const std::string& /*id*/) {}
    virtual void ShowAchievement() {}
    // Submits a score to a leaderboard while signed in; the answer is ignored.
    virtual void ReportLeaderboard(int64_t /*score*/, const std::string& /*id*/) {}
    virtual void ShowLeaderboard() {}
    virtual void ShowLeaderboard(const std::string& /*id*/) {}
    // Writes the cloud saved game; on success its state is refreshed before actionSaveResult(true).
    virtual void SaveData(std::vector<uint8_t> /*data*/, std::function<void(bool)> actionSaveResult) {
        if (actionSaveResult) actionSaveResult(false);
    }
    // Reads the cloud saved game: (true, bytes), or (false, nothing) when there is no copy or it
    // cannot be read.
    virtual void LoadData(std::function<void(bool, std::vector<uint8_t>)> actionLoadResult) {
        if (actionLoadResult) actionLoadResult(false, {});
    }
};
