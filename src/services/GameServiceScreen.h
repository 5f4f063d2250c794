#pragma once
// The local game service's own screen, opened by ShowLeaderboard / ShowAchievement: the game
// dimmed, a neon card with the leaderboard rows and the achievements with their unlocked marks,
// and a close button. While it is open its input shield takes every touch (nothing of the game
// beneath reacts); the close button and the back key close it. It draws a GameServiceBoard and
// closes itself.
#include <vector>

#include "platform/Behaviour.h"
#include "services/GameServiceBoard.h"
#include "services/ScreenWidgets.h"

namespace services {

class GameServiceScreen : public platform::Behaviour, public Widgets::BackKeyTarget {
public:
    explicit GameServiceScreen(GameServiceBoard board) : m_board(std::move(board)) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnBackKey() override { Close(); }
    void Close();

    const GameServiceBoard& board() const { return m_board; }
    const Widgets::TapTarget& closeButton() const { return m_closeTarget; }
    // Achievement rows that fit on the screen (the rest are left out).
    int shownAchievements() const { return static_cast<int>(m_achievementRows.size()); }

private:
    struct RowLabels {
        platform::TextRenderer* left = nullptr;
        platform::TextRenderer* right = nullptr;
        bool unlocked = false;
    };
    void Layout();

    GameServiceBoard m_board;
    platform::SpriteRenderer* m_dim = nullptr;
    Widgets::NeonCard m_card;
    platform::TextRenderer* m_title = nullptr;
    RowLabels m_headings;
    std::vector<RowLabels> m_rankRows;
    platform::TextRenderer* m_empty = nullptr;
    platform::TextRenderer* m_achievementTitle = nullptr;
    std::vector<RowLabels> m_achievementRows;
    Widgets::NeonCard m_closeCard;
    platform::TextRenderer* m_closeLabel = nullptr;
    Widgets::TapTarget m_closeTarget;
    Widgets::InputShield m_shield;
    int m_layoutWidth = -1;
    int m_layoutHeight = -1;
};

}  // namespace services
