/*
 * Drives a popup through its opening and closing states, moving on when the animation player
 * reports the end of a clip. The end of the open clip wires the buttons, and the end of the close
 * clip hands the popup to UIManager.
 */
#include "shell/PopupBaseAnimation.h"

#include "platform/Node.h"
#include "platform/ui/Animation.h"
#include "shell/PopupClips.h"
#include "shell/UIManager.h"

using platform::ui::AnimationPlayer;

void PopupBaseAnimation::Awake() {
    PopupClips::Register();
    if (!m_anim) m_anim = node()->GetBehaviour<AnimationPlayer>();
    if (!m_anim) m_anim = node()->AddBehaviour<AnimationPlayer>();
    m_anim->SetUpdateMode(platform::ui::AnimationUpdateMode::RealTime);
    // Clip name and state must both match, so an open clip that ends after Close has begun does
    // not wire the buttons again.
    m_anim->onClipEnd.Subscribe(this, [this](const std::string& clip) {
        if (clip == PopupClips::kOpen && popupState == POPUP_ANIMATION_STATE::OPEN_PLAYING_ANIMATION)
            OnCompleteOpenAniamtion();
        else if (clip == PopupClips::kClose && popupState == POPUP_ANIMATION_STATE::CLOSE_PLAYING_ANIMATION)
            OnCompleteCloseAniamtion();
    });
}

void PopupBaseAnimation::OnDestroy() {
    if (m_anim) m_anim->onClipEnd.Unsubscribe(this);
}

void PopupBaseAnimation::OnEnable() {
    popupState = POPUP_ANIMATION_STATE::OPEN_PLAYING_ANIMATION;
    m_anim->Play(PopupClips::kOpen);
}

void PopupBaseAnimation::OnCompleteOpenAniamtion() {
    popupState = POPUP_ANIMATION_STATE::OPEN_COMPLETE;
    m_anim->Play(PopupClips::kOpenComplete);
    AddButtonEvent();
}

void PopupBaseAnimation::Close() {
    // The state is not checked first, so a call during opening goes straight to the close clip.
    popupState = POPUP_ANIMATION_STATE::CLOSE_PLAYING_ANIMATION;
    m_anim->Play(PopupClips::kClose);
    // OnDisable calls this too, so an override must cope with a second call, or with one that had
    // no AddButtonEvent before it.
    RemoveButtonEvent();
}

void PopupBaseAnimation::OnCompleteCloseAniamtion() {
    UIManager::Instance().ClosePopup(this);
}

void PopupBaseAnimation::OnDisable() {
    popupState = POPUP_ANIMATION_STATE::CLOSE_COMPLETE;
    // A popup hidden without its close animation (a scene change, CloseAllPopup of a plain
    // popup) must not keep its buttons wired for the next opening.
    RemoveButtonEvent();
}

void PopupBaseAnimation::AndroidBackKey() {
    if (popupState != POPUP_ANIMATION_STATE::OPEN_COMPLETE) return;
    OnAndroidBackKey();
}
