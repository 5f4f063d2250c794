#pragma once
// The lobby's bottom bar: the play button with the last open level ("Level 12"), the classic
// button above it with the best classic turn under its name, and six
// function buttons (shop, daily free gems, pass, ranking, settings, level list), each with a short
// label under it and its red alert mark. Only the daily-free mark is ever shown: while
// Data::DailyFree().enableAlert is set. The texts follow the language.
#include <array>

#include "platform/Behaviour.h"

namespace platform {
class Node;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace platform

class UILobbyBottom : public platform::Behaviour {
public:
    // Builds the bar (node "UILobbyBottom", anchored to the bottom of parent) with the bar on it.
    static UILobbyBottom* Build(platform::Node* parent);

    platform::ui::Button* m_btnShop = nullptr;
    platform::Node* m_objAlertShop = nullptr;
    platform::ui::Button* m_btnDailyFree = nullptr;
    platform::Node* m_objAlertDailyFree = nullptr;
    platform::ui::Button* m_btnPass = nullptr;
    platform::Node* m_objAlertPass = nullptr;
    platform::ui::Button* m_btnRank = nullptr;
    platform::Node* m_objAlertRank = nullptr;
    platform::ui::Button* m_btnSetting = nullptr;
    platform::Node* m_objAlertSetting = nullptr;
    platform::ui::Button* m_btnLevelList = nullptr;
    platform::Node* m_objAlertLevelList = nullptr;
    // Labels under shop, daily free, pass, ranking, settings and level list.
    std::array<platform::ui::Text*, 6> m_arrayTextFunction{};
    platform::ui::Button* m_btnPlay = nullptr;
    platform::ui::Text* m_textLevel = nullptr;
    platform::ui::Button* m_btnClassic = nullptr;
    platform::ui::Text* m_textClassic = nullptr;
    platform::ui::Text* m_textClassicBest = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    void RefreshAlert();
    // On a screen narrower than 9:16 the bar shrinks to the screen's width, so no button is cut.
    void FitWidth();
    void SetText();

    void OnClickShop();
    void OnClickDailyFree();
    void OnClickPass();
    void OnClickRank();
    void OnClickSetting();
    void OnClickLevelList();
    void OnClickPlay();
    void OnClickClassic();
};
