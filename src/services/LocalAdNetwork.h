#pragma once
// The local advert provider: what the advert slots talk to in place of a phone's advert SDK.
// It answers load requests after a short real-time delay (or fails them while fill is switched
// off, services/ServiceOptions.h), shows a loaded full-screen advert as an overlay with a
// countdown - an in-house card for the game's own music tracks - and a loaded banner as a strip
// at the bottom of the screen. Every answer and event is raised from its frame tick, never from
// inside the call that asked for it.
//
// An app-lifetime scene object ("LocalAdNetwork") made on first use. One full-screen advert at a
// time; each loaded advert shows once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Lifetime.h"
#include "platform/Node.h"
#include "services/AdSession.h"

namespace services {

struct LocalAdConfig {
    double loadSeconds = 1.0;          // real seconds from a load request to its answer
    double rewardSeconds = 5.0;        // countdown of a rewarded advert
    double interstitialSeconds = 3.0;  // how long an interstitial stays before it can be closed

    // Reads the resource "Config/LocalAds"; a missing or malformed one is logged and gives the
    // defaults above.
    static LocalAdConfig Load();
};

// A loaded advert.
class LocalAd {
public:
    LocalAd(AdFormat format, std::string unitId) : m_format(format), m_unitId(std::move(unitId)) {}
    AdFormat format() const { return m_format; }
    const std::string& unitId() const { return m_unitId; }
    bool used() const { return m_used; }

private:
    friend class LocalAdNetwork;
    AdFormat m_format;
    std::string m_unitId;
    bool m_used = false;
};

struct AdShowHandlers {
    std::function<void()> onOpened;
    std::function<void()> onRewardEarned;
    std::function<void()> onClosed;
    std::function<void(const std::string& error)> onFailedToOpen;
};

class AdOverlayView;
class AdBannerView;

class LocalAdNetwork : public platform::Behaviour {
public:
    // The provider's own test units, used when the setting asks for test adverts.
    static constexpr const char* kTestBannerUnit = "local-test-banner";
    static constexpr const char* kTestInterstitialUnit = "local-test-interstitial";
    static constexpr const char* kTestRewardUnit = "local-test-rewarded";
    // Distinct music tracks the in-house card cycles through.
    static constexpr int32_t kPromotedTracks = 5;

    static LocalAdNetwork& Get();
    // The provider if it exists (nothing is made: safe while the scene is being torn down).
    static LocalAdNetwork* Existing();

    void Configure(const LocalAdConfig& config) { m_config = config; }
    const LocalAdConfig& config() const { return m_config; }

    // The provider is ready on the next frame.
    void Initialize(std::function<void()> onComplete);

    // Answers after loadSeconds of real time: a new advert, or nullptr and the error text ("No
    // fill" while fill is off, "Invalid unit id" for an empty id).
    using LoadCallback = std::function<void(std::shared_ptr<LocalAd> ad, const std::string& error)>;
    void Load(AdFormat format, std::string unitId, LoadCallback callback);

    // Shows a loaded full-screen advert. An advert that was shown before, or any advert while
    // another one is on screen, fails to open (on the next frame).
    void Show(const std::shared_ptr<LocalAd>& ad, AdShowHandlers handlers);
    bool IsShowingFullScreen() const { return m_session != nullptr; }
    AdSession* session() const { return m_session.get(); }

    void ShowBanner(const std::shared_ptr<LocalAd>& ad);
    void HideBanner();
    bool IsBannerShown() const;

    void Update() override;
    void OnDestroy() override;

private:
    struct Pending {
        double due;     // real time
        int64_t frame;  // frame it was asked in: it never runs in that frame
        std::function<void()> action;
    };
    void After(double seconds, std::function<void()> action);
    void EndSession();

    LocalAdConfig m_config;
    std::vector<Pending> m_pending;
    std::unique_ptr<AdSession> m_session;
    AdShowHandlers m_handlers;
    platform::Ref<platform::Node> m_overlayNode;
    platform::Ref<platform::Node> m_bannerNode;
    int32_t m_showCount = 0;
};

}  // namespace services
