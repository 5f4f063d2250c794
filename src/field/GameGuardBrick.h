#pragma once
// One guard brick of the guardian item: a solid block on row 0 (layer "block") that balls bounce
// off. It stands outside the grid and takes no part in the death test. Template
// "GameGuardBrick".
#include "platform/Behaviour.h"

class BrickAnimation;

class GameGuardBrick : public platform::Behaviour {
public:
    static constexpr const char* kAppearAnimation = "GuardBrickAppearAnimation";
    static constexpr const char* kHideAnimation = "GuardBrickHideAnimation";

    void SetData(bool isActive, bool isAnimate);
    void Show(bool isAnimate);
    // With isAnimate the hide animation plays and ends with the object hidden.
    void Hide(bool isAnimate);
    void HideImediate();

    BrickAnimation* m_anim = nullptr;
};
