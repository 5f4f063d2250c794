#pragma once
// The game-services facade (sign-in, leaderboard, achievements). The game calls
// GameServiceManager::Instance(); the services layer installs the implementation at start-up.
// Until then the player counts as signed out and every report is dropped.
#include <cstdint>
#include <memory>
#include <string>

class IGameService {
public:
    virtual ~IGameService() = default;

    virtual bool IsLogin() { return false; }
    // Reports the achievement as unlocked (progress 100); the answer is ignored.
    virtual void ReportAchievemnet(const std::string& /*id*/) {}
    // Submits a score to a leaderboard while signed in; the answer is ignored.
    virtual void ReportLeaderboard(int64_t /*score*/, const std::string& /*id*/) {}
};

class GameServiceManager {
public:
    // The installed implementation, or a signed-out one.
    static IGameService& Instance();
    // Installs the implementation; nullptr restores the signed-out one.
    static void SetImplementation(std::unique_ptr<IGameService> implementation);
};
