#pragma once
// A popup that opens and closes with animations ("PopupOpen", "PopupOpenComplete",
// "PopupClose") played on real time, so it opens and closes while the game is paused.
//
//   activation        popupState = OPEN_PLAYING_ANIMATION; play "PopupOpen"
//   end of PopupOpen  OnCompleteOpenAniamtion: OPEN_COMPLETE; play "PopupOpenComplete";
//                     AddButtonEvent (no button acts while the popup opens)
//   Close()           CLOSE_PLAYING_ANIMATION; play "PopupClose"; RemoveButtonEvent at once
//   end of PopupClose OnCompleteCloseAniamtion: UIManager::ClosePopup(this); subclasses act on
//                     the player's choice after calling the base
//   deactivation      CLOSE_COMPLETE
//
// The back key acts only while the popup is fully open: OnAndroidBackKey is called then (a
// popup does there what its cancel or close button does).
//
// The animations are the shared clips of PopupClips (or clips of the same name on the popup's
// own player); they animate the popup's root (alpha) and its child "Body" (scale).
#include <cstdint>

#include "shell/PopupBase.h"

namespace platform::ui {
class AnimationPlayer;
}

enum class POPUP_ANIMATION_STATE : int32_t {
    OPEN_PLAYING_ANIMATION = 0,
    OPEN_COMPLETE = 1,
    CLOSE_PLAYING_ANIMATION = 2,
    CLOSE_COMPLETE = 3,
};

class PopupBaseAnimation : public PopupBase {
public:
    platform::ui::AnimationPlayer* m_anim = nullptr;  // the popup's own node's player unless set
    POPUP_ANIMATION_STATE popupState = POPUP_ANIMATION_STATE::OPEN_PLAYING_ANIMATION;

    void Awake() override;
    void OnEnable() override;
    virtual void OnCompleteOpenAniamtion();
    virtual void Close();
    virtual void OnCompleteCloseAniamtion();
    void OnDisable() override;
    void OnDestroy() override;

    void AndroidBackKey() final;

protected:
    // The back key while fully open.
    virtual void OnAndroidBackKey() {}
};
