/*
 * Keeps a content rectangle positioned inside a viewport. Drag events move it directly, and
 * LateUpdate moves it while no drag runs, by glide or by spring. Both paths ask CalculateOffset
 * how far the content has left its bounds, and both write through SetContentAnchoredPosition,
 * which freezes the axes that are switched off and notifies listeners. During a drag LateUpdate
 * only measures speed, so that m_velocity is ready when OnEndDrag hands the motion back to it.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Node.h"
#include "platform/Time.h"

namespace platform::ui {
namespace {

float Component(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetComponent(Vec2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

// Pull of a rubber band stretched past the end: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // An empty view has no size to stretch against, and the division below needs one.
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.f : 1.f;
    // The result approaches viewSize but never reaches it. With a view of 1000, 100 units past the
    // end become about 52.
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

// A critically damped spring towards target (the usual game-engine smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite when the elasticity is set to zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = (current - change) + (change + temp) * e;
    // A step that reaches or passes the target lands exactly on it with zero velocity, so the
    // spring doesn't swing to the other side.
    if ((originalTo - current > 0) == (output > originalTo)) {
        output = originalTo;
        velocity = dt > 0 ? (output - originalTo) / dt : 0;
    }
    return output;
}

}  // namespace

// Can still return null when this node has no RectTransform either, so callers check it.
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = m_viewport.get()) return v;
    return RectTransform::Of(node());
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = viewport();
    return v ? v->rect() : Rect{};
}

// Two opposite corners are enough because content and viewport aren't turned against each other;
// taking min and max keeps the corners in order.
Rect ScrollRect::ContentBounds() const {
    RectTransform* c = m_content.get();
    RectTransform* v = viewport();
    if (!c || !v) return {};
    Rect r = c->rect();
    // The content's rectangle in the viewport's space.
    Vec2 a = v->node()->InverseTransformPoint(c->node()->TransformPoint({r.min.x, r.min.y, 0})).xy();
    Vec2 b = v->node()->InverseTransformPoint(c->node()->TransformPoint({r.max.x, r.max.y, 0})).xy();
    Rect bounds{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    // Content smaller than the view behaves as if it filled the view around its pivot, so a
    // short list stays where its pivot puts it (a top-anchored list stays at the top).
    Vec2 view = ViewBounds().size(), size = bounds.size(), pivot = c->pivot();
    // With a view 1000 high, content 400 high and pivot y 1, diff is 600: min drops by 600 and max
    // stays.
    for (int axis = 0; axis < 2; ++axis) {
        float diff = Component(view, axis) - Component(size, axis);
        if (diff > 0) {
            SetComponent(bounds.min, axis, Component(bounds.min, axis) - diff * Component(pivot, axis));
            SetComponent(bounds.max, axis, Component(bounds.max, axis) + diff * (1 - Component(pivot, axis)));
        }
    }
    return bounds;
}

// Returns the correction to add once the content has moved by delta. If the view spans 0 to 1000
// and the content -500 to 1000, a delta of -80 puts the top at 920 and gives 80. ContentBounds is
// at least as large as the view, so at most one end per axis can show a gap.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (m_movementType == MovementType::Unrestricted) return offset;
    Rect content = ContentBounds(), view = ViewBounds();
    Vec2 min = content.min + delta, max = content.max + delta;
    if (m_horizontal) {
        if (min.x > view.min.x)
            offset.x = view.min.x - min.x;
        else if (max.x < view.max.x)
            offset.x = view.max.x - max.x;
    }
    if (m_vertical) {
        if (max.y < view.max.y)
            offset.y = view.max.y - max.y;
        else if (min.y > view.min.y)
            offset.y = view.min.y - min.y;
    }
    return offset;
}

Vec2 ScrollRect::normalizedPosition() const {
    Rect content = ContentBounds(), view = ViewBounds();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = Component(content.size(), axis) - Component(view.size(), axis);
        // With nothing hidden the division below has no meaning, so the axis reports one of its
        // two ends.
        if (hidden <= 1e-3f) {
            SetComponent(out, axis, Component(view.min, axis) > Component(content.min, axis) ? 1.f : 0.f);
            continue;
        }
        SetComponent(out, axis, (Component(view.min, axis) - Component(content.min, axis)) / hidden);
    }
    return out;
}

// Inverse of normalizedPosition: finds where the content's lower corner must lie and shifts the
// anchored position by the difference. With 500 units hidden, 0.4 puts that corner 200 below the
// view's. Values outside 0 to 1 aren't clamped and move the content past its ends.
void ScrollRect::SetNormalizedPosition(Vec2 position) {
    RectTransform* c = m_content.get();
    if (!c) return;
    Rect content = ContentBounds(), view = ViewBounds();
    Vec2 anchored = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = Component(content.size(), axis) - Component(view.size(), axis);
        float targetMin = Component(view.min, axis) - Component(position, axis) * hidden;
        SetComponent(anchored, axis, Component(anchored, axis) + targetMin - Component(content.min, axis));
    }
    // Leftover speed would carry the content away from the requested place in the next LateUpdate.
    m_velocity = {};
    SetContentAnchoredPosition(anchored);
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* c = m_content.get();
    if (!c) return;
    Vec2 current = c->anchoredPosition();
    if (!m_horizontal) position.x = current.x;
    if (!m_vertical) position.y = current.y;
    if (position == current) return;
    c->SetAnchoredPosition(position);
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    RectTransform* c = m_content.get();
    if (!c) return;
    Vec2 now = c->anchoredPosition();
    if (m_hasNotified && now == m_notifiedPosition) return;
    // Stored before the listeners run, so a listener that sets the same position again causes no
    // second notification.
    m_notifiedPosition = now;
    m_hasNotified = true;
    onValueChanged.Notify(normalizedPosition());
}

// Stops a glide before it is known whether a drag follows. Content past an end still springs back,
// since m_dragging isn't set yet.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    m_velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* v = viewport();
    RectTransform* c = m_content.get();
    if (!v || !c) return;
    m_dragging = true;
    m_velocity = {};
    // The drag counts from the press point, so the threshold's distance is not lost.
    m_pointerStart = v->ScreenToLocal(data.pressPosition);
    // OnDrag works from this fixed start and not from the last position, so the rubber band's
    // shortening doesn't add up from event to event.
    m_contentStart = c->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* v = viewport();
    RectTransform* c = m_content.get();
    if (!m_dragging || !v || !c) return;
    Vec2 local = v->ScreenToLocal(data.position);
    Vec2 position = m_contentStart + (local - m_pointerStart);
    // ContentBounds measures the content where it is now, so the wanted position is passed as a
    // difference from there.
    Vec2 offset = CalculateOffset(position - c->anchoredPosition());
    // This puts the content exactly on its end. Elastic then lets part of the overshoot back in;
    // offset points inwards, so subtracting moves outwards.
    position += offset;
    if (m_movementType == MovementType::Elastic) {
        Vec2 view = ViewBounds().size();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.y);
    }
    SetContentAnchoredPosition(position);
}

// m_velocity is kept: it is the speed LateUpdate glides on with.
void ScrollRect::OnEndDrag(PointerEventData&) {
    m_dragging = false;
}

// A drag left marked as running would hold off glide and spring after the view is enabled again.
void ScrollRect::OnDisable() {
    m_dragging = false;
    m_velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = m_content.get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    // The drag speed below is divided by dt.
    if (dt <= 0) return;
    Vec2 offset = CalculateOffset({});
    if (!m_dragging && (offset != Vec2{} || m_velocity != Vec2{})) {
        Vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float speed = Component(m_velocity, axis);
            if (m_movementType == MovementType::Elastic && Component(offset, axis) != 0) {
                float at = Component(position, axis);
                // The spring starts with the speed the content already has, so a glide running
                // past the end turns into the pull back without a jump.
                SetComponent(position, axis,
                             SmoothDamp(at, at + Component(offset, axis), speed, m_elasticity, dt));
                if (std::fabs(speed) < 1) speed = 0;
            } else if (m_inertia) {
                // Raising the rate to dt makes the decay independent of the frame rate. At 0.135,
                // a speed of 1000 is about 967 after a sixtieth of a second and 135 after a full
                // one.
                speed *= std::pow(m_decelerationRate, dt);
                // The decay alone approaches zero without arriving, so slow motion is cut off
                // here.
                if (std::fabs(speed) < 1) speed = 0;
                SetComponent(position, axis, Component(position, axis) + speed * dt);
            } else {
                speed = 0;
            }
            SetComponent(m_velocity, axis, speed);
        }
        if (m_movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (m_dragging && m_inertia) {
        // The release speed: a smoothed velocity of the content while it is dragged.
        Vec2 now = c->anchoredPosition();
        Vec2 newVelocity = m_hasPrev ? (now - m_prevPosition) / dt : Vec2{};
        // At 60 frames a second a sixth of the difference is taken over per frame, so holding the
        // pointer still before release lets the speed fade. The cap stops a long frame from
        // overshooting the measured speed.
        float k = std::min(1.f, dt * 10);
        m_velocity = m_velocity + (newVelocity - m_velocity) * k;
    }
    // Recorded after the movement above and also without a drag, so the first dragged frame has a
    // recent position to measure from.
    m_prevPosition = c->anchoredPosition();
    m_hasPrev = true;
}

}  // namespace platform::ui
