#include "field/GameGuardBrick.h"

#include "field/BrickAnimation.h"
#include "platform/Node.h"

void GameGuardBrick::SetData(bool isActive, bool isAnimate) {
    if (isActive)
        Show(isAnimate);
    else
        Hide(isAnimate);
}

void GameGuardBrick::Show(bool isAnimate) {
    node()->SetActive(true);
    if (!m_anim) return;
    if (isAnimate) {
        m_anim->Play(kAppearAnimation);
    } else {
        m_anim->Finish(kAppearAnimation);
    }
}

void GameGuardBrick::Hide(bool isAnimate) {
    // A guard that is not shown has nothing to animate.
    if (isAnimate && m_anim && node()->activeInHierarchy()) {
        m_anim->Play(kHideAnimation);  // ends with the object hidden
        return;
    }
    HideImediate();
}

void GameGuardBrick::HideImediate() {
    node()->SetActive(false);
}
