#pragma once
// The bottom bar of the round. While the round waits for the aim (READY, or FIRST on a level that
// lends an item) it shows the aiming group: the four item buttons; while the volley flies (SHOT)
// the flying group with the retrieve-balls button and the replay-turn button, which undoes the
// volley in flight. The splash button with its energy gauge stands in every state from SHOT on in
// GAME_STATE order (READY among them), and at FIRST on a level that lends an item.
//
// The bar only reads the round state and reports taps: items to GameManager::UseItem, retrieve to
// RetrieveBall, replay to RestoreStage (after charging its price), splash to
// Controller::Ingame::SetSplash.
#include <array>
#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/Lifetime.h"
#include "platform/MathTypes.h"
#include "platform/Routine.h"

namespace platform {
class Node;
namespace ui {
class AnimationPlayer;
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace platform
class GameManager;
class UIIngameItem;

class UIIngameBottom : public platform::Behaviour {
public:
    static constexpr int32_t kRestoreStagePrice = 100;
    static constexpr float kShineDelay = 0.5f;  // game seconds after the aiming group comes in
    static constexpr const char* kBottomAnimation = "UIBottomAnimation";

    static platform::Node* BuildTemplate(platform::Node* parent);

    // x of item button `index` in the aiming group: -280, -140, 140, 280 (280 past the last).
    static platform::Vec3 GetItemBtnPosi(int32_t index);

    platform::Ref<GameManager> m_gameManager;
    platform::ui::AnimationPlayer* m_animReady = nullptr;
    platform::ui::AnimationPlayer* m_animShot = nullptr;
    platform::ui::CanvasGroup* m_cavasGroupReady = nullptr;
    platform::ui::CanvasGroup* m_cavasGroupShot = nullptr;
    platform::ui::Button* m_btnSplash = nullptr;
    platform::ui::Image* m_imgSplashGauge = nullptr;
    platform::Node* m_objSplashEnable = nullptr;
    platform::ui::Image* m_imgSplashIcon = nullptr;
    platform::Node* m_splashEnableParticle = nullptr;
    platform::Node* m_objSplashAdsIcon = nullptr;
    platform::ui::Button* m_btnRetrieve = nullptr;
    platform::ui::Button* m_btnRestoreStage = nullptr;
    platform::ui::Text* m_textRestorePrice = nullptr;
    std::array<UIIngameItem*, 4> m_arrayBtnItems{};

    void OnEnable() override;
    void OnDisable() override;

    // The fill amounts of the splash gauge and icon for an energy count.
    static float SplashGaugeFill(int32_t energy);
    static float SplashIconFill(int32_t energy);

private:
    void MakeItemButtons();
    void RefreshState();
    void RefreshSplash();
    void SetGroup(platform::ui::CanvasGroup* group, platform::ui::AnimationPlayer* anim, bool isOn);
    void OnClickSplash();
    void OnClickRetrieve();
    void OnClickRestoreStage();
    platform::Routine ShineItems();

    bool m_isMadeItems = false;
    bool m_isReadyOn = false;
    bool m_isShotOn = false;
    platform::RoutineHandle m_coroutineShine;
};
