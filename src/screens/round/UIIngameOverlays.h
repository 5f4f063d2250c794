#pragma once
// Small in-round widgets: the speed-up notice, the field mask and the free labels.
#include "platform/Behaviour.h"
#include "platform/MathTypes.h"
#include "platform/Routine.h"

namespace platform {
class Node;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

// The speed-up notice (a plain overlay the round manager shows): each time it is shown it hides
// itself 1.5 s of game time later; hiding it earlier cancels that.
class UIPopupSpeedUp : public platform::Behaviour {
public:
    static constexpr double kShowTime = 1.5;
    static UIPopupSpeedUp* Build(platform::Node* parent);

    platform::ui::Text* m_textSpeedUp = nullptr;

    void OnEnable() override;

private:
    platform::Routine HideLater();
    platform::RoutineHandle m_coroutineHide;
};

// The frame around the field: 735 x 920 on screens at least as tall as 16:9, both sides grown by
// (16/9) / aspect on wider ones (so it keeps covering the field, which the camera shows smaller).
class UIIngameMask : public platform::Behaviour {
public:
    static constexpr float kBaseAspect = 1.7777778f;
    platform::ui::RectTransform* m_rectMask = nullptr;

    // The mask size for a screen of that aspect (height / width).
    static platform::Vec2 MaskSize(float aspect);
    void OnEnable() override;
};

// "Free" (Normal20), re-translated on language change.
class UIFreeItem : public platform::Behaviour {
public:
    platform::ui::Text* m_textFree = nullptr;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Refresh();
};

// "Free" with an infinity mark beside it; one frame after each refresh the two are centred
// together: the mark at x = (shown width of the text) / 2 + 3, the text at -(mark width / 2 + 3).
class UIInfiniteFreeItem : public UIFreeItem {
public:
    platform::ui::RectTransform* m_rectInifiniteIcon = nullptr;

protected:
    void Refresh() override;

private:
    platform::Routine Place();
    platform::RoutineHandle m_coroutinePlace;
};
