/*
 * Turns the platform's pointer events into calls on interface behaviours. A single process-wide
 * press record carries what was pressed, what may be dragged and the last position from the down
 * event through the drags to the release. The down, drag and up steps lay out the canvases, hit
 * test the point, update the record and then notify handlers. Handlers are kept as weak references
 * and looked up again at each call, because one callback can destroy or disable the target of the
 * next.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/Behaviour.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/ProcessState.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform::ui::EventSystem {
namespace {

struct Press {
    bool active = false;
    PointerEventData data;
    Ref<Behaviour> pressHandler;
    Ref<Behaviour> dragHandler;
    bool inside = false;  // the pointer is over the pressed handler
};

struct State {
    bool installed = false;
    int dragThreshold = 10;
    Press press;
};

// The pointer id of a driver's tap, apart from the mouse (0) and fingers.
constexpr int64_t kTapPointer = -1;

State& S() {
    static State s;
    return s;
}

// Graphics in drawing order: canvas sorting order, then hierarchy order (as the render list).
void CollectGraphics(Node* node, std::vector<Graphic*>& out) {
    // An inactive node cuts off its whole subtree, while a disabled graphic leaves out only
    // itself. Parents are added before their children, so a child ends up on top.
    if (!node->activeInHierarchy()) return;
    for (const auto& b : node->behaviours())
        if (auto* g = dynamic_cast<Graphic*>(b.get()); g && g->enabled()) out.push_back(g);
    for (int i = 0; i < node->childCount(); ++i) CollectGraphics(node->GetChild(i), out);
}

int SortingOrderOf(const Graphic* g) {
    Canvas* c = g->canvas();
    return c ? c->sortingOrder() : g->sortingOrder();
}

// The first active, enabled behaviour implementing H on the node or above it.
template <class H>
Behaviour* FindHandler(Node* start) {
    // The nearest node wins, then the order of behaviours on that node. A null start, meaning
    // nothing was hit, gives nullptr.
    for (Node* n = start; n; n = n->parent())
        for (const auto& b : n->behaviours())
            if (dynamic_cast<H*>(b.get()) && b->isActiveAndEnabled()) return b.get();
    return nullptr;
}

// Silently does nothing when the target is gone, inactive or does not implement H. A press handler
// found through its click interface therefore needs no pointer-down method.
template <class H, class F>
void Send(const Ref<Behaviour>& target, F&& call) {
    if (Behaviour* b = target.get())
        if (auto* h = dynamic_cast<H*>(b); h && b->isActiveAndEnabled()) call(*h);
}

bool IsUnder(const Node* node, const Node* ancestor) {
    return node && ancestor && (node == ancestor || node->IsChildOf(ancestor));
}

Node* HitNode(Vec2 screen) {
    Graphic* g = RaycastTop(screen);
    return g ? g->node() : nullptr;
}

void OnDown(const Input::PointerEvent& e) {
    // Hit testing reads laid-out rectangles, so changes made since the last layout must be applied
    // first.
    Canvas::UpdateAll();
    Press& p = S().press;
    p = Press{};
    p.active = true;
    PointerEventData& d = p.data;
    d.pointerId = e.pointerId;
    d.position = d.pressPosition = e.screenPosition;
    d.worldPosition = e.worldPosition;
    d.eligibleForClick = true;
    Node* hit = HitNode(e.screenPosition);
    d.hit = hit;

    Behaviour* press = FindHandler<IPointerDownHandler>(hit);
    // A pointer-down handler anywhere above the hit takes the press, even when a click handler is
    // nearer.
    if (!press) press = FindHandler<IPointerClickHandler>(hit);
    p.pressHandler = press;
    d.pointerPress = press ? press->node() : nullptr;
    p.dragHandler = FindHandler<IDragHandler>(hit);
    p.inside = press != nullptr;
    Send<IInitializePotentialDragHandler>(p.dragHandler, [&](auto& h) { h.OnInitializePotentialDrag(d); });
    Send<IPointerDownHandler>(p.pressHandler, [&](auto& h) { h.OnPointerDown(d); });
}

void OnDrag(const Input::PointerEvent& e) {
    Press& p = S().press;
    if (!p.active || e.pointerId != p.data.pointerId) return;
    Canvas::UpdateAll();
    PointerEventData& d = p.data;
    // Must come before the position is overwritten, since it measures the move since the previous
    // event.
    d.delta = e.screenPosition - d.position;
    d.position = e.screenPosition;
    d.worldPosition = e.worldPosition;
    Node* hit = HitNode(e.screenPosition);
    d.hit = hit;

    // The distance is taken from the press point, not summed over moves, and reaching the
    // threshold is enough: with 10, going from (100, 100) to (106, 108) starts a drag.
    if (p.dragHandler && !d.dragging &&
        Vec2::Distance(d.position, d.pressPosition) >= static_cast<float>(S().dragThreshold)) {
        d.dragging = true;
        Send<IBeginDragHandler>(p.dragHandler, [&](auto& h) { h.OnBeginDrag(d); });
        // When one behaviour handles both press and drag, it keeps the press and can still be
        // clicked on release.
        if (p.pressHandler.get() != p.dragHandler.get()) {
            // The drag belongs to another handler: the press is over without a click.
            Send<IPointerUpHandler>(p.pressHandler, [&](auto& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            p.pressHandler.reset();
            d.pointerPress.reset();
        }
    }
    // The event that begins a drag also delivers its first OnDrag.
    if (d.dragging) Send<IDragHandler>(p.dragHandler, [&](auto& h) { h.OnDrag(d); });

    // Enter and exit are sent only when the state flips. After a drag has taken over, the handler
    // is empty and neither is sent.
    if (Behaviour* press = p.pressHandler.get()) {
        bool inside = IsUnder(hit, press->node());
        if (inside != p.inside) {
            p.inside = inside;
            if (inside)
                Send<IPointerEnterHandler>(p.pressHandler, [&](auto& h) { h.OnPointerEnter(d); });
            else
                Send<IPointerExitHandler>(p.pressHandler, [&](auto& h) { h.OnPointerExit(d); });
        }
    }
}

void OnUp(const Input::PointerEvent& e) {
    Press& p = S().press;
    if (!p.active || e.pointerId != p.data.pointerId) return;
    Canvas::UpdateAll();
    // The copy keeps the press data for the calls below once the shared record is cleared. Were
    // the record still active, a Tap made from a handler would return at once.
    Press done = p;
    p = Press{};  // handlers below may start a new press through scripted input
    PointerEventData& d = done.data;
    d.delta = e.screenPosition - d.position;
    d.position = e.screenPosition;
    d.worldPosition = e.worldPosition;
    Node* hit = HitNode(e.screenPosition);
    d.hit = hit;

    Node* pressNode = done.pressHandler ? done.pressHandler->node() : nullptr;
    Send<IPointerUpHandler>(done.pressHandler, [&](auto& h) { h.OnPointerUp(d); });
    Behaviour* click = FindHandler<IPointerClickHandler>(hit);
    // Nodes are compared rather than behaviours, because pointer-down and click may be handled by
    // two behaviours on the same node.
    if (pressNode && click && click->node() == pressNode && d.eligibleForClick)
        Send<IPointerClickHandler>(Ref<Behaviour>(click), [&](auto& h) { h.OnPointerClick(d); });
    if (d.dragging) Send<IEndDragHandler>(done.dragHandler, [&](auto& h) { h.OnEndDrag(d); });
}

}  // namespace

void Install() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    Input::onPointerDown.Subscribe(&s, OnDown);
    Input::onPointerDrag.Subscribe(&s, OnDrag);
    Input::onPointerUp.Subscribe(&s, OnUp);
}

void SetDragThreshold(int pixels) {
    // Negative values become 0, at which the first drag event already starts a drag.
    S().dragThreshold = std::max(0, pixels);
}
int dragThreshold() {
    return S().dragThreshold;
}

std::vector<Graphic*> RaycastAll(Vec2 screen) {
    std::vector<Graphic*> all;
    for (const auto& root : World::Get().roots()) CollectGraphics(root.get(), all);
    // Stability keeps hierarchy order among equal sorting orders: A, B, C with orders 0, 1, 0 sort
    // to A, C, B, and the backward walk below tests B, C, A.
    std::stable_sort(all.begin(), all.end(), [](const Graphic* a, const Graphic* b) {
        return SortingOrderOf(a) < SortingOrderOf(b);
    });
    std::vector<Graphic*> hits;
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->Raycast(screen)) hits.push_back(*it);
    return hits;
}

Graphic* RaycastTop(Vec2 screen) {
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

void Tap(Vec2 screen) {
    if (S().press.active) return;
    Input::PointerEvent e;
    e.pointerId = kTapPointer;
    e.screenPosition = screen;
    Camera* camera = Camera::main();
    // Without a main camera the screen point itself serves as the world position.
    e.worldPosition =
        camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : Vec3{screen.x, screen.y, 0};
    OnDown(e);
    OnUp(e);
}

// True from pointer-down to release even when the press hit no graphic.
bool IsPressing() {
    return S().press.active;
}

// Null when there is no press, when the press found no handler and once another handler's drag has
// taken over.
Node* currentPress() {
    return S().press.data.pointerPress.get();
}

// The handlers get no pointer-up or end of drag. The drag threshold and the input subscriptions
// stay as they are.
void Reset() {
    S().press = Press{};
}

}  // namespace platform::ui::EventSystem

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered = platform::ProcessState::Register(
    platform::ProcessState::Stage::Engine, "platform::ui::EventSystem", &platform::ui::EventSystem::Reset);
}  // namespace
