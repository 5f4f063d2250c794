/*
 * Shows one line of text on a pill that has its own node, fades on unscaled time and destroys that
 * node when its time is up. Show first destroys the notice it finds in the shared Ref, then stores
 * the new one there for Current to read.
 */
#include "services/Toast.h"

#include <algorithm>

#include "platform/Lifetime.h"
#include "platform/Node.h"
#include "platform/Time.h"

namespace services {

using platform::Vec2;

namespace {

constexpr double kFadeSeconds = 0.4;

platform::Ref<ToastView>& Shown() {
    static platform::Ref<ToastView> shown;
    return shown;
}

}  // namespace

void ToastView::Awake() {
    m_pill.Build(node(), "Pill", Widgets::kOrderToast);
    m_label = Widgets::AddLabel(node(), "Text", Widgets::kOrderToast);
    // The text has to be set before Layout, which measures the label to size the pill.
    m_label->SetText(m_text);
    Layout();
}

void ToastView::Layout() {
    const float s = Widgets::Scale();
    const Vec2 center = Widgets::ToScreen({360, 250});
    Widgets::PlaceLabel(m_label, center, 30 * s, Widgets::kText);
    // The pill fits the text, within the canvas.
    const float textWidth = m_label->PreferredSize(1).x;
    // At scale 1, a text 200 wide would give 260 and is raised to 300; one 700 wide would give 760
    // and is held at 680.
    const Vec2 size{std::clamp(textWidth + 60 * s, 300 * s, 680 * s), 76 * s};
    m_pill.Place(center, size, Widgets::kCyan, 3 * s);
}

void ToastView::Update() {
    m_elapsed += platform::Time::unscaledDeltaTime();
    if (m_elapsed >= m_seconds) {
        node()->Destroy();
        return;
    }
    // Stays at 1 until the last kFadeSeconds, then falls evenly: with 0.1 s left of 0.4 it is
    // 0.25.
    const float alpha = static_cast<float>(std::clamp((m_seconds - m_elapsed) / kFadeSeconds, 0.0, 1.0));
    for (platform::SpriteRenderer* part : {m_pill.glow, m_pill.tube, m_pill.body}) {
        platform::Color c = part->color();
        // The glow keeps a quarter of the other parts' opacity throughout the fade.
        c.a = part == m_pill.glow ? 0.25f * alpha : alpha;
        part->SetColor(c);
    }
    platform::Color c = m_label->color();
    c.a = alpha;
    m_label->SetColor(c);
}

namespace Toast {

void Show(const std::string& text, double seconds) {
    if (ToastView* old = Shown().get()) old->node()->Destroy();
    platform::Node* node = platform::Node::Create("ServiceToast");
    node->DontDestroyOnLoad();
    Shown() = node->AddBehaviour<ToastView>(text, seconds);
}

ToastView* Current() {
    ToastView* view = Shown().get();
    return view && !view->node()->IsDestroyed() ? view : nullptr;
}

}  // namespace Toast

}  // namespace services
