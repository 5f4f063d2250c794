/*
 * Acts as an advert network inside the game, with delayed answers and timed showings. Requests go
 * into m_pending, and Update runs those that are due; Show starts an AdSession, which Update then
 * advances, passing its events to the handlers. One full-screen session can run at a time, while
 * the banner is tracked separately on its own node.
 */
#include "services/LocalAdNetwork.h"

#include <algorithm>
#include <utility>

#include "platform/Lifetime.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "services/AdBannerView.h"
#include "services/AdOverlayView.h"
#include "services/ServiceOptions.h"
#include "tables/TableJson.h"

namespace services {
namespace {

constexpr const char* kConfigResource = "Config/LocalAds";

platform::Ref<LocalAdNetwork>& Instance() {
    static platform::Ref<LocalAdNetwork> instance;
    return instance;
}

}  // namespace

// The durations reach config only after all three have passed the sign check, and an exception
// returns fresh defaults. One bad duration therefore discards the others too; zero is accepted.
LocalAdConfig LocalAdConfig::Load() {
    LocalAdConfig config;
    const auto text = platform::Resources::LoadText(kConfigResource);
    if (!text) {
        platform::Log::Warning("Config/LocalAds: the resource is missing; using the default advert timings");
        return config;
    }
    try {
        const auto root = TableJson::Json::parse(*text);
        if (!root.is_object()) throw TableJson::Error("the file must hold one object");
        float load = static_cast<float>(config.loadSeconds);
        float reward = static_cast<float>(config.rewardSeconds);
        float interstitial = static_cast<float>(config.interstitialSeconds);
        TableJson::Read(root, "loadSeconds", load);
        TableJson::Read(root, "rewardSeconds", reward);
        TableJson::Read(root, "interstitialSeconds", interstitial);
        if (load < 0 || reward < 0 || interstitial < 0)
            throw TableJson::Error("durations must not be negative");
        config.loadSeconds = load;
        config.rewardSeconds = reward;
        config.interstitialSeconds = interstitial;
    } catch (const std::exception& e) {
        platform::Log::Error(
            platform::Log::Format("Config/LocalAds: {0}; using the default advert timings", {e.what()}));
        return LocalAdConfig{};
    }
    return config;
}

LocalAdNetwork& LocalAdNetwork::Get() {
    auto& instance = Instance();
    // The reference can still be set while its node is already destroyed, so both are tested. A
    // replacement network reads the configuration again.
    if (!instance || instance->node()->IsDestroyed()) {
        platform::Node* node = platform::Node::Create("LocalAdNetwork");
        node->DontDestroyOnLoad();
        instance = node->AddBehaviour<LocalAdNetwork>();
        instance->Configure(LocalAdConfig::Load());
    }
    return *instance;
}

// Does not create a network, so callers can look for one without bringing it into being.
LocalAdNetwork* LocalAdNetwork::Existing() {
    LocalAdNetwork* network = Instance().get();
    return network && !network->node()->IsDestroyed() ? network : nullptr;
}

// Stores the current frame as well as the time. Update wants a later frame, so a delay of 0
// requested in frame 100 runs in frame 101 at the earliest, never inside the call that asked.
void LocalAdNetwork::After(double seconds, std::function<void()> action) {
    m_pending.push_back(
        {platform::Time::realtimeSinceStartup() + seconds, platform::Time::frameCount(), std::move(action)});
}

void LocalAdNetwork::Initialize(std::function<void()> onComplete) {
    After(0, std::move(onComplete));
}

void LocalAdNetwork::Load(AdFormat format, std::string unitId, LoadCallback callback) {
    After(m_config.loadSeconds, [format, unitId = std::move(unitId), callback = std::move(callback)] {
        if (!callback) return;
        if (unitId.empty()) return callback(nullptr, "Invalid unit id");
        // Read when the answer comes, so switching fill off affects requests already under way.
        if (!Options::IsAdsFillEnabled()) return callback(nullptr, "No fill");
        callback(std::make_shared<LocalAd>(format, unitId), std::string());
    });
}

// All refusals are decided before any state changes, so a rejected request leaves the showing in
// progress alone. The error arrives through onFailedToOpen on a later frame.
void LocalAdNetwork::Show(const std::shared_ptr<LocalAd>& ad, AdShowHandlers handlers) {
    std::string error;
    if (!ad || ad->format() == AdFormat::Banner)
        error = "Not a full-screen advert";
    else if (ad->used())
        error = "The advert was already shown";
    else if (m_session)
        error = "Another advert is on screen";
    if (!error.empty()) {
        After(0, [fail = std::move(handlers.onFailedToOpen), error] {
            if (fail) fail(error);
        });
        return;
    }
    // Marked when the showing starts, so an advert cannot be shown a second time however the
    // session ends.
    ad->m_used = true;
    const double seconds =
        ad->format() == AdFormat::Rewarded ? m_config.rewardSeconds : m_config.interstitialSeconds;
    // The remainder cycles the track index from 0 to kPromotedTracks - 1 and back to 0 over
    // successive showings.
    m_session = std::make_unique<AdSession>(ad->format(), seconds, m_showCount++ % kPromotedTracks,
                                            platform::Time::frameCount());
    m_handlers = std::move(handlers);
    platform::Node* overlay = platform::Node::Create("AdOverlay", node());
    m_overlayNode = overlay;
    // Added after the session and handlers are in place, since the view is handed this network to
    // work with.
    overlay->AddBehaviour<AdOverlayView>(this);
}

// A second banner is ignored while one is up. The advert is not marked as used, so the same one
// can be shown again after HideBanner.
void LocalAdNetwork::ShowBanner(const std::shared_ptr<LocalAd>& ad) {
    if (!ad || ad->format() != AdFormat::Banner || m_bannerNode) return;
    platform::Node* banner = platform::Node::Create("AdBanner", node());
    m_bannerNode = banner;
    banner->AddBehaviour<AdBannerView>();
}

void LocalAdNetwork::HideBanner() {
    if (platform::Node* banner = m_bannerNode.get()) banner->Destroy();
    // Cleared at once, so IsBannerShown() turns false and a new banner can be created without
    // waiting for the old node to go.
    m_bannerNode.reset();
}

bool LocalAdNetwork::IsBannerShown() const {
    return static_cast<bool>(m_bannerNode);
}

// Leaves m_handlers as they are; Update clears them itself when the session closes.
void LocalAdNetwork::EndSession() {
    if (platform::Node* overlay = m_overlayNode.get()) overlay->Destroy();
    m_overlayNode.reset();
    m_session.reset();
}

void LocalAdNetwork::Update() {
    const double now = platform::Time::realtimeSinceStartup();
    const int64_t frame = platform::Time::frameCount();
    // Take the due answers out first: they may ask for new ones.
    std::vector<std::function<void()>> due;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        // The small tolerance absorbs rounding in the time sum: an answer due at 10.5 also runs
        // when the clock reads 10.4999999999. Answers due in the same frame run in the order they
        // were requested, not by due time.
        if (it->due <= now + 1e-9 && it->frame < frame) {
            due.push_back(std::move(it->action));
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& action : due)
        if (action) action();

    // Tested after the due answers, so a session started by one of them is advanced in this same
    // pass.
    if (!m_session) return;
    // Events are collected before any handler runs, because a close handler may replace m_session
    // while the loop is still going.
    std::vector<AdEvent> events;
    m_session->Advance(frame, platform::Time::unscaledDeltaTime(), events);
    // The handlers stay with this showing even if a handler starts another one.
    AdShowHandlers handlers = m_handlers;
    for (AdEvent event : events) {
        switch (event) {
            case AdEvent::Opened:
                if (handlers.onOpened) handlers.onOpened();
                break;
            case AdEvent::RewardEarned:
                if (handlers.onRewardEarned) handlers.onRewardEarned();
                break;
            case AdEvent::Closed:
                // Off the screen before anyone hears of it, so a close handler may show the next.
                EndSession();
                // Must come before onClosed: a close handler that calls Show fills m_handlers for
                // the next advert, and clearing afterwards would wipe them.
                m_handlers = {};
                if (handlers.onClosed) handlers.onClosed();
                break;
        }
    }
}

// Waiting answers are discarded without being called, and a session cut off here does not report
// onClosed.
void LocalAdNetwork::OnDestroy() {
    m_pending.clear();
    m_session.reset();
    m_overlayNode.reset();
    m_bannerNode.reset();
}

}  // namespace services
