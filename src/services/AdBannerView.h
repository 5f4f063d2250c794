#pragma once
// A shown banner of the local provider: a neon strip across the bottom of the screen with a guitar,
// the advert mark and a line about the game's music tracks. It takes no taps.
#include "platform/Behaviour.h"
#include "services/ScreenWidgets.h"

namespace services {

class AdBannerView : public platform::Behaviour {
public:
    void Awake() override;
    void Update() override;

private:
    void Layout();

    platform::SpriteRenderer* m_tube = nullptr;
    platform::SpriteRenderer* m_strip = nullptr;
    platform::SpriteRenderer* m_guitar = nullptr;
    platform::TextRenderer* m_badge = nullptr;
    platform::TextRenderer* m_title = nullptr;
    platform::TextRenderer* m_line = nullptr;
    int m_layoutWidth = -1;
    int m_layoutHeight = -1;
};

}  // namespace services
