/*
 * Builds a bottom strip from three sprites and three labels, then places them in pixels for the
 * current screen. Awake creates the pieces before the first Layout, which uses their pointers
 * unchecked. Update lays out again only when the screen's width or height differs from the
 * recorded one.
 */
#include "services/AdBannerView.h"

#include "platform/Screen.h"
#include "services/ServiceTexts.h"

namespace services {

using platform::Vec2;

namespace {
constexpr float kStripHeight = 130;  // reference units
}

void AdBannerView::Awake() {
    const int order = Widgets::kOrderBanner;
    m_tube = Widgets::AddRect(node(), "Tube", order);
    m_strip = Widgets::AddRect(node(), "Strip", order);
    m_guitar = Widgets::AddRect(node(), "Guitar", order);
    m_guitar->SetSprite("music/guitar0");
    m_badge = Widgets::AddLabel(node(), "Badge", order, platform::TextAnchor::MiddleRight);
    m_title = Widgets::AddLabel(node(), "Title", order, platform::TextAnchor::MiddleLeft);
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
    // Shares the strip's bottom edge but is 4 * s taller, so that much shows above the strip: with
    // s = 1 the strip ends 130 above bottom and this ends at 134.
    Widgets::PlaceRect(m_tube, {width * 0.5f, bottom + height * 0.5f + 2 * s}, {width, height + 4 * s},
                       Widgets::kMagenta);
    Widgets::PlaceRect(m_strip, {width * 0.5f, bottom + height * 0.5f}, {width, height}, Widgets::kCard);
    // Leaves 8 * s above and below the picture. With s = 1 the icon is 114 and textLeft is 16 +
    // 114 + 12 = 142.
    const float icon = height - 16 * s;
    m_guitar->node()->SetPosition({Vec2{8 * s + icon * 0.5f, bottom + height * 0.5f}, 0});
    m_guitar->SetSize({icon, icon});
    const float textLeft = 16 * s + icon + 12 * s;
    Widgets::PlaceLabel(m_badge, {width - 16 * s, bottom + height * 0.76f}, 18 * s, Widgets::kYellow);
    Widgets::PlaceLabel(m_title, {textLeft, bottom + height * 0.74f}, 32 * s, Widgets::kCyan);
    // The last argument is the room from textLeft to a right margin of 16 * s.
    Widgets::PlaceLabel(m_line, {textLeft, bottom + height * 0.32f}, 20 * s, Widgets::kText,
                        width - textLeft - 16 * s);
    m_badge->SetText(Texts::Get(Texts::kAdTitle));
    m_title->SetText(Texts::Get(Texts::kTracks));
    m_line->SetText(Texts::Get(Texts::kAdTagline));
}

}  // namespace services
