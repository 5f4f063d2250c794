/*
 * Reads the configured addresses once into a cache and serves the page getters and open calls from
 * it. Reading filters the entries, so an address in the cache is either empty or has passed the
 * web address check. Opening then needs to test for emptiness only.
 */
#include "services/StoreLinks.h"

#include <optional>

#include "platform/Log.h"
#include "platform/OpenUrl.h"
#include "platform/Resources.h"
#include "tables/TableJson.h"

namespace services::StoreLinks {
namespace {

constexpr const char* kResource = "Config/Links";

std::optional<Links>& Loaded() {
    static std::optional<Links> links;
    return links;
}

// Does not throw for a bad file: errors derived from std::exception are logged and turned into
// empty links. A single bad entry costs only itself, whereas a parse error or a wrong root type
// costs all of them.
Links Read() {
    Links links;
    const auto text = platform::Resources::LoadText(kResource);
    if (!text) {
        platform::Log::Error("Config/Links: the resource is missing; no store page or policy can be opened");
        return links;
    }
    try {
        const auto root = TableJson::Json::parse(*text);
        if (!root.is_object()) throw TableJson::Error("the file must hold one object");
        // Pairs each JSON key with the address of its field in the local result, so one loop can
        // read, check and clear them all.
        const std::pair<const char*, std::string*> entries[] = {
            {"gameStoreAndroid", &links.gameStoreAndroid},   {"gameStoreOther", &links.gameStoreOther},
            {"makerStoreAndroid", &links.makerStoreAndroid}, {"makerStoreOther", &links.makerStoreOther},
            {"universalStore", &links.universalStore},       {"privacyPolicy", &links.privacyPolicy},
        };
        for (const auto& [key, field] : entries) {
            TableJson::Read(root, key, *field);
            if (field->empty()) {
                platform::Log::Error(std::string("Config/Links: \"") + key + "\" is missing");
            } else if (!platform::OpenUrl::IsWebAddress(*field)) {
                platform::Log::Error(std::string("Config/Links: \"") + key +
                                     "\" is not a web address: " + *field);
                field->clear();
            }
        }
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("Config/Links: ") + e.what() +
                             "; no store page or policy can be opened");
        // A fresh value is returned because an exception in the middle of the loop can leave some
        // fields filled and not yet checked.
        return Links{};
    }
    return links;
}

bool Open(const std::string& address, const char* what) {
    if (address.empty()) {
        platform::Log::Warning(std::string("StoreLinks: no address is configured for the ") + what);
        return false;
    }
    return platform::OpenUrl::Open(address);
}

}  // namespace

const Links& Get() {
    // A failed read is cached too, as empty links, so its errors are logged once and not on every
    // call; only Reload leads to another attempt.
    if (!Loaded()) Loaded() = Read();
    return *Loaded();
}

void Reload() {
    // References handed out by Get and the page getters point into the cached value and end here.
    Loaded().reset();
}

const std::string& GameStorePage() {
#ifdef __ANDROID__
    return Get().gameStoreAndroid;
#else
    return Get().gameStoreOther;
#endif
}

const std::string& MakerStorePage() {
#ifdef __ANDROID__
    return Get().makerStoreAndroid;
#else
    return Get().makerStoreOther;
#endif
}

const std::string& ShareLink() {
    return Get().universalStore;
}

bool OpenGameStorePage() {
    return Open(GameStorePage(), "game's store page");
}
bool OpenPrivacyPolicy() {
    return Open(Get().privacyPolicy, "privacy policy");
}

}  // namespace services::StoreLinks
