#pragma once
// The look of a full-screen advert of the local provider: the game dimmed, a neon card that
// promotes one of the game's music tracks, the countdown and a close button. While it is open its
// input shield takes every touch (nothing of the game beneath reacts) and the back key does what
// the close button does. It only draws the provider's current AdSession and passes the close
// request on; the advert's rules live in the session.
#include <string>

#include "platform/Behaviour.h"
#include "platform/Lifetime.h"
#include "services/ScreenWidgets.h"

namespace services {

class LocalAdNetwork;

class AdOverlayView : public platform::Behaviour, public Widgets::BackKeyTarget {
public:
    explicit AdOverlayView(LocalAdNetwork* network);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnBackKey() override;

    // The close button's rectangle on the screen, in pixels.
    const Widgets::TapTarget& closeButton() const { return m_closeTarget; }

private:
    void Layout();
    void Refresh();
    void RequestClose();

    platform::Ref<LocalAdNetwork> m_network;
    platform::SpriteRenderer* m_dim = nullptr;
    platform::TextRenderer* m_title = nullptr;
    Widgets::NeonCard m_card;
    platform::SpriteRenderer* m_guitar = nullptr;
    platform::TextRenderer* m_headline = nullptr;
    platform::TextRenderer* m_tagline = nullptr;
    platform::TextRenderer* m_countdown = nullptr;
    Widgets::NeonCard m_closeCard;
    platform::TextRenderer* m_closeLabel = nullptr;
    Widgets::TapTarget m_closeTarget;
    Widgets::InputShield m_shield;
    int m_layoutWidth = -1;
    int m_layoutHeight = -1;
};

}  // namespace services
