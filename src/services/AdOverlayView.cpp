/*
 * Draws the network's current advert session over the whole screen and sends close requests back
 * to it. Awake builds the pieces, then Layout places them in pixels and Refresh fills in texts and
 * colours from the session. Update repeats Refresh each frame and Layout only after a change of
 * screen size. The shield's close button and the back key both end in RequestClose, and the
 * session decides whether the request counts.
 */
#include "services/AdOverlayView.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Screen.h"
#include "services/LocalAdNetwork.h"
#include "services/ServiceTexts.h"

namespace services {

using platform::Vec2;
using Widgets::ToPixels;
using Widgets::ToScreen;

namespace {

// The close button, in reference units.
constexpr Vec2 kCloseCenter{360, 220};
constexpr Vec2 kCloseSize{320, 100};

// Refresh runs every frame, so the label is touched only when its text really differs.
void SetTextIfChanged(platform::TextRenderer* label, const std::string& text) {
    if (label->text() != text) label->SetText(text);
}

}  // namespace

AdOverlayView::AdOverlayView(LocalAdNetwork* network) : m_network(network) {}

void AdOverlayView::Awake() {
    platform::Node* root = node();
    const int order = Widgets::kOrderOverlay;
    m_dim = Widgets::AddRect(root, "Dim", order);
    m_title = Widgets::AddLabel(root, "Title", order);
    m_card.Build(root, "Card", order);
    m_guitar = Widgets::AddRect(root, "Guitar", order);
    m_headline = Widgets::AddLabel(root, "Headline", order);
    m_tagline = Widgets::AddLabel(root, "Tagline", order);
    m_countdown = Widgets::AddLabel(root, "Countdown", order);
    m_closeCard.Build(root, "CloseButton", order);
    m_closeLabel = Widgets::AddLabel(root, "CloseLabel", order);
    // The shield is given the button in reference units, while Layout converts the same two
    // constants to pixels for the drawn card and m_closeTarget.
    m_shield.Build(root, order, kCloseCenter, kCloseSize, [this] { RequestClose(); });
    // The picture is chosen once, here: Refresh does not change it, and without a session no
    // sprite is set.
    if (const AdSession* session = m_network ? m_network->session() : nullptr)
        m_guitar->SetSprite("music/guitar" + std::to_string(session->promotedTrack()));
    Layout();
    Refresh();
}

void AdOverlayView::OnEnable() {
    Widgets::AddBackKeyTarget(this);
}

void AdOverlayView::OnDisable() {
    // Pairs with OnEnable, so a disabled view no longer stands among the back key's targets.
    Widgets::RemoveBackKeyTarget(this);
}

void AdOverlayView::OnBackKey() {
    RequestClose();
}

void AdOverlayView::Update() {
    // Layout goes before Refresh because it places the close button in its active colours; Refresh
    // then darkens it again if closing is not yet allowed.
    if (platform::Screen::width() != m_layoutWidth || platform::Screen::height() != m_layoutHeight) Layout();
    Refresh();
}

void AdOverlayView::Layout() {
    m_layoutWidth = platform::Screen::width();
    m_layoutHeight = platform::Screen::height();
    const float s = Widgets::Scale();
    const Vec2 screen{static_cast<float>(m_layoutWidth), static_cast<float>(m_layoutHeight)};

    platform::Color dim = Widgets::kNight;
    dim.a = 0.94f;
    Widgets::PlaceRect(m_dim, screen * 0.5f, screen, dim);
    Widgets::PlaceLabel(m_title, ToScreen({360, 1180}), 34 * s, Widgets::kYellow);

    m_card.Place(ToScreen({360, 700}), ToPixels({600, 740}), Widgets::kMagenta, 6 * s);
    m_guitar->node()->SetPosition({ToScreen({360, 820}), 0});
    m_guitar->SetSize(ToPixels({280, 280}));
    Widgets::PlaceLabel(m_headline, ToScreen({360, 1010}), 54 * s, Widgets::kCyan);
    Widgets::PlaceLabel(m_tagline, ToScreen({360, 560}), 30 * s, Widgets::kText, 520 * s);
    Widgets::PlaceLabel(m_countdown, ToScreen({360, 380}), 36 * s, Widgets::kText);

    const Vec2 closeCenter = ToScreen(kCloseCenter);
    const Vec2 closeSize = ToPixels(kCloseSize);
    m_closeCard.Place(closeCenter, closeSize, Widgets::kCyan, 4 * s);
    Widgets::PlaceLabel(m_closeLabel, closeCenter, 40 * s, Widgets::kText);
    m_closeTarget.Set(closeCenter, closeSize);
}

void AdOverlayView::Refresh() {
    const AdSession* session = m_network ? m_network->session() : nullptr;
    // Without a session the labels and colours keep their last values.
    if (!session) return;
    SetTextIfChanged(m_title, Texts::Get(Texts::kAdTitle));
    SetTextIfChanged(m_headline, Texts::Get(Texts::kTracks));
    SetTextIfChanged(m_tagline, Texts::Get(Texts::kAdTagline));

    // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1; zero is reached only when no time
    // remains.
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(session->Remaining())));
    // Stays empty for a format other than Rewarded once its countdown is done, which clears the
    // label.
    std::string countdown;
    if (session->format() == AdFormat::Rewarded)
        countdown = session->CountdownDone()
                        ? Texts::Get(Texts::kAdRewardReady)
                        : platform::Log::Format(Texts::Get(Texts::kAdRewardIn), {seconds});
    else if (!session->CountdownDone())
        countdown = platform::Log::Format(Texts::Get(Texts::kAdCloseIn), {seconds});
    SetTextIfChanged(m_countdown, countdown);

    SetTextIfChanged(m_closeLabel, Texts::Get(Texts::kClose));
    // A button that cannot close yet is drawn dark.
    const bool canClose = session->CanClose();
    // A rewarded advert can be closed as soon as it has opened, so its button lights up while the
    // countdown still runs; other formats wait for the countdown to end.
    m_closeCard.tube->SetColor(canClose ? Widgets::kCyan : Widgets::kDimText);
    m_closeLabel->SetColor(canClose ? Widgets::kText : Widgets::kDimText);
}

void AdOverlayView::RequestClose() {
    // Ignored by the session while the advert cannot be closed yet.
    if (AdSession* session = m_network ? m_network->session() : nullptr) session->RequestClose();
}

}  // namespace services
