#pragma once
// A short notice near the bottom of the screen ("Link copied to the clipboard"): a neon pill with
// one line of text that fades out after a few seconds of real time. A new notice replaces the one
// on screen. It takes no taps.
#include <string>

#include "platform/Behaviour.h"
#include "services/ScreenWidgets.h"

namespace services {

class ToastView : public platform::Behaviour {
public:
    ToastView(std::string text, double seconds) : m_text(std::move(text)), m_seconds(seconds) {}

    void Awake() override;
    void Update() override;
    const std::string& text() const { return m_text; }

private:
    void Layout();

    std::string m_text;
    double m_seconds;
    double m_elapsed = 0;
    Widgets::NeonCard m_pill;
    platform::TextRenderer* m_label = nullptr;
};

namespace Toast {

inline constexpr double kSeconds = 2.5;

void Show(const std::string& text, double seconds = kSeconds);
// The notice on screen, if any.
ToastView* Current();

}  // namespace Toast

}  // namespace services
