/*
 * Steps a single focus through the pressable interface elements and turns key presses into taps at
 * an element's centre. Nothing is cached between calls: a move gathers the selectables under the
 * world's roots, filters them by the same press test that later guards a press, sorts them into
 * rows and finds the current focus in that list. The focus, the ring and the ring's look sit in
 * one shared state. The ring's look has to be set before a move for a ring to appear.
 */
#include "platform/ui/KeyFocus.h"

#include <algorithm>
#include <cmath>

#include "platform/Lifetime.h"
#include "platform/Node.h"
#include "platform/ProcessState.h"
#include "platform/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiFactory.h"

namespace platform::ui::KeyFocus {
namespace {

constexpr const char* kRingName = "KeyFocusRing";

struct State {
    Ref<Node> focused;
    Ref<Node> ring;
    std::string ringSprite;
    float ringBorder = 0, ringMargin = 0;
};

State& S() {
    static State s;
    return s;
}

struct Candidate {
    Node* node;
    DrawRect bounds;
};

// Writes the screen bounds as a by-product, which callers may use only when the result is true.
// The raycast at the centre may land on the node itself or on a descendant such as its label; a
// hit on anything else means the element is covered.
bool Pressable(const Selectable* s, DrawRect& bounds) {
    Node* node = s->node();
    if (!node || node->IsDestroyed() || !node->activeInHierarchy() || !s->enabled() || !s->IsInteractable())
        return false;
    auto* rect = RectTransform::Of(node);
    if (!rect) return false;
    bounds = rect->ScreenBounds();
    Graphic* top = EventSystem::RaycastTop(bounds.Center());
    return top && (top->node() == node || top->node()->IsChildOf(node));
}

std::vector<Candidate> Candidates() {
    std::vector<Selectable*> all;
    for (const auto& root : World::Get().roots()) root->GetBehavioursInChildren(all);
    std::vector<Candidate> out;
    for (Selectable* s : all) {
        DrawRect bounds;
        if (Pressable(s, bounds)) out.push_back({s->node(), bounds});
    }
    return out;
}

// Rows top down: an element joins the row whose first element's centre lies within half the
// smaller height of its own; in a row, by x.
std::vector<Node*> ReadingOrder(std::vector<Candidate> list, bool rightToLeft) {
    // Screen y grows upwards, so the larger centre comes first. The row pass below relies on this
    // order, since it compares an element only with the latest row.
    std::stable_sort(list.begin(), list.end(), [](const Candidate& a, const Candidate& b) {
        return a.bounds.Center().y > b.bounds.Center().y;
    });
    std::vector<std::vector<Candidate>> rows;
    for (const Candidate& c : list) {
        if (!rows.empty()) {
            const Candidate& head = rows.back().front();
            // Measured against the row's first element, so a slowly descending line of elements
            // cannot drift into one row. With heights 100 and 60 the tolerance is 30: centres at
            // 500 and 475 share a row, 500 and 460 do not.
            const float tolerance = 0.5f * std::min(head.bounds.Size().y, c.bounds.Size().y);
            if (std::abs(head.bounds.Center().y - c.bounds.Center().y) <= tolerance) {
                rows.back().push_back(c);
                continue;
            }
        }
        rows.push_back({c});
    }
    std::vector<Node*> out;
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(), [rightToLeft](const Candidate& a, const Candidate& b) {
            return rightToLeft ? a.bounds.Center().x > b.bounds.Center().x
                               : a.bounds.Center().x < b.bounds.Center().x;
        });
        for (const Candidate& c : row) out.push_back(c.node);
    }
    return out;
}

// The old ring goes first, so at most one is tracked; a null target or an empty sprite path ends
// there, leaving no ring.
void PlaceRing(Node* target) {
    State& s = S();
    if (Node* old = s.ring.get()) old->Destroy();
    s.ring = {};
    if (!target || s.ringSprite.empty()) return;
    auto* rect = RectTransform::Of(target);
    const Vec2 size = rect ? rect->rect().size() : Vec2{};
    const float m = s.ringMargin;
    Image* ring = MakeSliced(target, kRingName, s.ringSprite, s.ringBorder, {size.x + 2 * m, size.y + 2 * m});
    // The ring reaches past the element's edge by the margin, so as a raycast target it could take
    // touches meant for neighbours.
    ring->SetRaycastTarget(false);
    s.ring = ring->node();
}

}  // namespace

std::vector<Node*> Reachable(bool rightToLeft) {
    return ReadingOrder(Candidates(), rightToLeft);
}

Node* Focused() {
    Node* node = S().focused.get();
    if (!node) return nullptr;
    auto* selectable = node->GetBehaviour<Selectable>();
    DrawRect bounds;
    return selectable && Pressable(selectable, bounds) ? node : nullptr;
}

void Move(int step, bool rightToLeft) {
    const std::vector<Node*> order = Reachable(rightToLeft);
    if (order.empty()) {
        Clear();
        return;
    }
    const auto n = static_cast<long>(order.size());
    auto it = std::find(order.begin(), order.end(), Focused());
    // Adding n keeps the remainder from going negative: with 5 elements, index 0 and step -1 give
    // (0 - 1 + 5) % 5 = 4, wrapping to the last.
    long index = it == order.end() ? (step >= 0 ? 0 : n - 1) : ((it - order.begin()) + step % n + n) % n;
    S().focused = order[static_cast<size_t>(index)];
    PlaceRing(order[static_cast<size_t>(index)]);
}

bool PressFocused() {
    Node* node = Focused();
    if (!node) return false;
    EventSystem::Tap(RectTransform::Of(node)->ScreenBounds().Center());
    return true;
}

bool Tap(Node* node) {
    auto* selectable = node ? node->GetBehaviour<Selectable>() : nullptr;
    DrawRect bounds;
    if (!selectable || !Pressable(selectable, bounds)) return false;
    EventSystem::Tap(bounds.Center());
    return true;
}

void Refresh() {
    if (S().focused.get() && !Focused()) Clear();
}

void Clear() {
    PlaceRing(nullptr);
    S().focused = {};
}

// Leaves a ring already on screen unchanged; the new look shows from the next move.
void SetRingSprite(std::string path, float border, float margin) {
    S().ringSprite = std::move(path);
    S().ringBorder = border;
    S().ringMargin = margin;
}

}  // namespace platform::ui::KeyFocus

namespace {
[[maybe_unused]] const bool kRegistered = platform::ProcessState::Register(
    platform::ProcessState::Stage::Engine, "platform::ui::KeyFocus", &platform::ui::KeyFocus::Clear);
}  // namespace
