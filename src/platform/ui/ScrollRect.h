#pragma once
// A scroll view: drags move its content inside its viewport, with inertia after the release and
// an elastic pull back when the content was dragged past its ends (or a hard clamp). The
// content is a child of the viewport and is moved through its anchored position, so the
// viewport and the content must not be scaled or turned relative to each other.
//
// Motion runs on real time, so lists scroll in popups that are open while the game is paused.
// normalizedPosition is 0 at the bottom (left) end and 1 at the top (right) end.
#include "platform/Behaviour.h"
#include "platform/Lifetime.h"
#include "platform/ListenerList.h"
#include "platform/MathTypes.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    // Notified with the normalised position whenever the content moved.
    ListenerList<Vec2> onValueChanged;

    RectTransform* content() const { return m_content.get(); }
    void SetContent(RectTransform* content) { m_content = content; }
    // The viewport; the scroll view's own rectangle when none is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { m_viewport = viewport; }

    bool horizontal() const { return m_horizontal; }
    bool vertical() const { return m_vertical; }
    void SetAxes(bool horizontal, bool vertical) {
        m_horizontal = horizontal;
        m_vertical = vertical;
    }
    MovementType movementType() const { return m_movementType; }
    void SetMovementType(MovementType t) { m_movementType = t; }
    void SetElasticity(float seconds) { m_elasticity = seconds; }
    void SetInertia(bool inertia) { m_inertia = inertia; }
    // Fraction of the velocity kept after one second.
    void SetDecelerationRate(float rate) { m_decelerationRate = rate; }

    Vec2 velocity() const { return m_velocity; }
    void SetVelocity(Vec2 v) { m_velocity = v; }
    void StopMovement() { m_velocity = {}; }
    bool dragging() const { return m_dragging; }

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    // Moves the content to this anchored position (no bounds applied); notifies when it moved.
    void SetContentAnchoredPosition(Vec2 position);

    // The content's and the viewport's bounds in the viewport's space, after the content was
    // widened to at least the viewport's size around its pivot.
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Vec2 CalculateOffset(Vec2 delta) const;
    void NotifyIfMoved();

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = false;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    Vec2 m_velocity;
    bool m_dragging = false;
    Vec2 m_pointerStart;
    Vec2 m_contentStart;
    Vec2 m_prevPosition;  // at the end of the last frame (the drag's velocity)
    bool m_hasPrev = false;
    Vec2 m_notifiedPosition;
    bool m_hasNotified = false;
};

}  // namespace platform::ui
