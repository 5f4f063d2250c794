#pragma once
// The result of a classic round: the turn reached, the score, the best turn and the gems the turn
// earned, all booked before it opens (Controller::Classic::LastResult). A round that beat the best
// turn it started against shows "New best!" with a burst of sparks and its sound. Closing leaves
// the round (Release) for the lobby or for a new classic round.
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
class UISparkBurst;

class UIPopupClassicResult : public PopupBaseAnimation {
public:
    static constexpr std::string_view ClassName() { return "UIPopupClassicResult"; }
    static platform::Node* BuildTemplate(platform::Node* parent);

    enum CloseType : int32_t { kLobby = 0, kRetry = 1 };

    // A classic round with rows of its own (a seed from the game's random source, so a seeded
    // run repeats), then the game scene: the lobby's Classic button and Play again.
    static void StartNewRound();
    static constexpr double kNewBestDelay = 0.25;  // after the open animation

    platform::ui::Text* m_textTitle = nullptr;
    platform::ui::Text* m_textTurn = nullptr;
    platform::ui::Text* m_textScoreTitle = nullptr;
    platform::ui::Text* m_textScore = nullptr;
    platform::ui::Text* m_textBestTitle = nullptr;
    platform::ui::Text* m_textBest = nullptr;
    platform::Node* m_objNewBest = nullptr;
    platform::ui::Text* m_textNewBest = nullptr;
    UISparkBurst* m_newBestBurst = nullptr;
    platform::Node* m_objGem = nullptr;
    platform::ui::Text* m_textGem = nullptr;
    platform::Node* m_transRootUIGem = nullptr;
    platform::ui::Button* m_btnLobby = nullptr;
    platform::ui::Text* m_textLobby = nullptr;
    platform::ui::Button* m_btnRetry = nullptr;
    platform::ui::Text* m_textRetry = nullptr;
    UIGem* m_uiGem = nullptr;
    int32_t m_closeType = kLobby;

    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;
    void OnCompleteOpenAniamtion() override;
    void OnCompleteCloseAniamtion() override;

protected:
    void OnAndroidBackKey() override;

private:
    void RefreshTexts();
    void CloseAs(int32_t closeType);
    platform::Routine ShowNewBest();
    platform::RoutineHandle m_coroutineNewBest;
};
