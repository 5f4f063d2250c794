#pragma once
// The result of a level: cleared or failed, the level, the stars (newly earned ones land one by
// one), a gem per new star flying into the piggy bank, the level-clear bonus gauge, shortcuts to
// the piggy bank, play-time and daily-free rewards and the ranking, and the ways on: next level,
// retry, lobby. Everything shown was booked by the progression controllers before it opened.
//
// Closing it leaves the round (Release) and goes to the next level's or the same level's ready
// popup, or to the lobby, each after the interstitial opportunity.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/Routine.h"
#include "shell/PopupBaseAnimation.h"

namespace platform {
class Node;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace platform
class UIGem;
class UICoinPig;
class UIResultStar;
class UIPigGemEffect;
class UIResultLevelBonus;

class UIPopupResult : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupResult"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    enum CloseType : int32_t { kLobby = 0, kRetry = 1, kNext = 2 };
    static constexpr double kStarInterval = 0.28;
    static constexpr double kAfterGems = 0.3;
    static constexpr double kBeforeBonus = 0.2;
    static constexpr int32_t kCoinsPerStar = 5;
    static constexpr int32_t kDailyFreeShownUpTo = 2;  // daily-free rewards taken today
    static constexpr float kHomeClearX = -205;
    static constexpr float kHomeFailX = -160;

    platform::Node* m_transRootUIGem = nullptr;
    platform::Node* m_objClearEffect = nullptr;
    platform::ui::Text* m_textResult = nullptr;
    platform::ui::Text* m_textLevel = nullptr;
    platform::ui::Button* m_btnCoinPig = nullptr;
    platform::Node* m_transPig = nullptr;
    UIResultLevelBonus* m_levelBonus = nullptr;
    std::array<UIResultStar*, 3> m_arrayUIStars{};
    std::array<UIPigGemEffect*, 3> m_arrayGems{};
    platform::ui::Button* m_btnTime = nullptr;
    platform::Node* m_objAlertTime = nullptr;
    platform::ui::Text* m_textTime = nullptr;
    platform::ui::Button* m_btnLobby = nullptr;
    platform::ui::Text* m_textLobby = nullptr;
    platform::ui::Button* m_btnRetry = nullptr;
    platform::ui::Text* m_textRetry = nullptr;
    platform::ui::Button* m_btnRank = nullptr;
    platform::ui::Text* m_textRank = nullptr;
    platform::Node* m_objAlertRank = nullptr;
    platform::ui::Button* m_btnDailyFree = nullptr;
    platform::ui::Text* m_textDailyFree = nullptr;
    platform::Node* m_objAlertDailyFree = nullptr;
    platform::ui::Button* m_btnNext = nullptr;
    platform::Node* m_objEnableNext = nullptr;
    platform::Node* m_objDisableNext = nullptr;
    platform::ui::Text* m_textNext = nullptr;
    platform::ui::Button* m_btnRetryFail = nullptr;
    platform::ui::Text* m_textRetryFail = nullptr;
    UICoinPig* m_coinPig = nullptr;
    UIGem* m_uiGem = nullptr;
    int32_t m_closeType = kLobby;
    int32_t m_coinPigValue = 0;
    bool m_isEffecting = false;

    // For the popup's animation: while set, every button is ignored and next looks disabled.
    void SetEffecting(bool isEffecting);
    bool isEffecting() const { return m_isEffecting; }
    // The stars the player held before this play: the best before this clear, or (a lost
    // level) the stars held now.
    static int32_t PrevStarCount();

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;
    void OnCompleteOpenAniamtion() override;
    void OnCompleteCloseAniamtion() override;

protected:
    void OnAndroidBackKey() override;

private:
    bool IsClear() const;
    void RefreshTexts();
    void RefreshTimeAlert();
    void RefreshDailyFreeAlert();
    platform::Routine ClearSequence();
    platform::Routine StarEffect(int32_t from, int32_t to);
    platform::Routine PigEffect(int32_t from, int32_t to);
    void OnGemLanded(int32_t index);
    void CloseAs(int32_t closeType);
    void OnClickCoinPig();
    void OnClickTime();
    void OnClickDailyFree();
    void OnClickRank();

    int32_t m_gemsLanded = 0;
    platform::RoutineHandle m_coroutineClear;
};
