/*
 * Fits interface trees to the screen and finds the canvas that governs a node. Canvases join a
 * shared list on construction and leave it on destruction; UpdateAll walks that list, while
 * enabling, a resize and LateUpdate reach the same UpdateLayout directly. Awake has to come first,
 * because UpdateLayout does nothing until the RectTransform is known.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Node.h"
#include "platform/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {
namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> list;
    return list;
}
}  // namespace

Canvas::Canvas() {
    Registry().push_back(this);
}

Canvas::~Canvas() {
    std::erase(Registry(), this);
    if (m_resizeId) Screen::onResize.Unsubscribe(m_resizeId);
}

const std::vector<Canvas*>& Canvas::All() {
    return Registry();
}

void Canvas::UpdateAll() {
    // Copy: laying out never creates canvases, but a listener might.
    std::vector<Canvas*> list = Registry();
    for (Canvas* c : list)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) c->UpdateLayout();
}

void Canvas::SetMatch(float match) {
    m_match = Clamp01(match);
}

void Canvas::SetReferenceResolution(Vec2 reference) {
    // Zero or negative sides are ignored, since ComputeScale divides by both.
    if (reference.x > 0 && reference.y > 0) m_reference = reference;
}

bool Canvas::isRootCanvas() const {
    for (const Node* p = node() ? node()->parent() : nullptr; p; p = p->parent())
        if (p->GetBehaviour<Canvas>()) return false;
    return true;
}

Canvas* Canvas::RootOf(const Node* node) {
    Canvas* found = nullptr;
    // No early exit: each match overwrites the last, so the topmost canvas wins.
    for (const Node* n = node; n; n = n->parent())
        if (auto* c = n->GetBehaviour<Canvas>()) found = c;
    return found;
}

Canvas* Canvas::NearestOf(const Node* node) {
    return node ? node->GetBehaviourInParent<Canvas>() : nullptr;
}

float Canvas::ComputeScale() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Without a screen size, 1 avoids a zero scale, which UpdateLayout would divide by.
    if (w <= 0 || h <= 0) return 1.f;
    if (m_matchMode == ScreenMatchMode::Expand) return std::min(w / m_reference.x, h / m_reference.y);
    // Blending logarithms lets opposite ratios cancel: with the default reference, a 1440 x 640
    // screen gives ratios 2 and 0.5, logs 1 and -1, and at match 0.5 a scale of 2^0 = 1, where a
    // plain average would give 1.25.
    float logWidth = std::log2(w / m_reference.x), logHeight = std::log2(h / m_reference.y);
    return std::exp2(Lerp(logWidth, logHeight, m_match));
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) {
        Canvas* root = RootOf(node());
        return root && root != this ? root->scaleFactor() : ComputeScale();
    }
    return ComputeScale();
}

void Canvas::Awake() {
    m_rect = RectTransform::Of(node());
    if (!m_rect) m_rect = node()->AddBehaviour<RectTransform>();
    EventSystem::Install();
}

void Canvas::OnEnable() {
    // A zero id means not subscribed, so enabling again cannot add a second subscription.
    if (!m_resizeId) m_resizeId = Screen::onResize.Subscribe(this, [this] { UpdateLayout(); });
    UpdateLayout();
}

void Canvas::OnDisable() {
    if (m_resizeId) Screen::onResize.Unsubscribe(m_resizeId);
    m_resizeId = 0;
}

void Canvas::UpdateLayout() {
    if (!m_rect) return;
    if (isRootCanvas()) {
        float scale = ComputeScale();
        float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        Node* n = node();
        // A root canvas sits at the screen's centre (a canvas under a plain node is placed the
        // same way in that node's space; the game keeps canvases at the root).
        n->SetLocalScale({scale, scale, 1});
        n->SetLocalRotationZ(0);
        // Dividing by the scale cancels the node's own: 1080 x 1920 gives scale 1.5 and a
        // rectangle of 720 x 1280 units.
        m_rect->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {w * 0.5f, h * 0.5f}, {w / scale, h / scale});
        return;  // Set laid out the tree
    }
    m_rect->Apply();
}

}  // namespace platform::ui
