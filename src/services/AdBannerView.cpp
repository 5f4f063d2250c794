#include "services/AdBannerView.h"

#include "platform/Screen.h"
#include "services/ServiceTexts.h"

namespace services {

using platform::Vec2;

namespace {
constexpr float kStripHeight = 96;  // reference units
}

void AdBannerView::Awake() {
    const int order = Widgets::kOrderBanner;
    m_tube = Widgets::AddRect(node(), "Tube", order);
    m_strip = Widgets::AddRect(node(), "Strip", order);
    m_badge = Widgets::AddLabel(node(), "Badge", order, platform::TextAnchor::MiddleLeft);
    m_line = Widgets::AddLabel(node(), "Line", order, platform::TextAnchor::MiddleLeft);
    Layout();
}

void AdBannerView::Update() {
    if (platform::Screen::width() != m_layoutWidth || platform::Screen::height() != m_layoutHeight) Layout();
}

void AdBannerView::Layout() {
    m_layoutWidth = platform::Screen::width();
    m_layoutHeight = platform::Screen::height();
    const float s = Widgets::Scale();
    const float width = static_cast<float>(m_layoutWidth);
    // The strip sits on the screen's bottom edge, above the system bar of the safe area.
    const float bottom = platform::Screen::safeArea().y;
    const float height = kStripHeight * s;
    Widgets::PlaceRect(m_tube, {width * 0.5f, bottom + height * 0.5f + 2 * s}, {width, height + 4 * s},
                       Widgets::kMagenta);
    Widgets::PlaceRect(m_strip, {width * 0.5f, bottom + height * 0.5f}, {width, height}, Widgets::kCard);
    // Two lines: the advert mark above the game's track line.
    Widgets::PlaceLabel(m_badge, {24 * s, bottom + height * 0.72f}, 20 * s, Widgets::kYellow);
    Widgets::PlaceLabel(m_line, {24 * s, bottom + height * 0.34f}, 24 * s, Widgets::kCyan, width - 48 * s);
    m_badge->SetText(Texts::Get(Texts::kAdTitle));
    m_line->SetText(Texts::Get(Texts::kAdTagline));
}

}  // namespace services
