/*
 * Turns the JSON resource into an AdsSetting. Load fetches the text and Parse reads it; a missing
 * resource or a standard exception while parsing is logged and ends in a default setting instead
 * of reaching the caller.
 */
#include "services/AdsSetting.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "tables/TableJson.h"

namespace {

constexpr const char* kResource = "AdsSetting";

std::vector<AdsIds> ReadIds(const TableJson::Json& root, const char* key) {
    std::vector<AdsIds> ids;
    const TableJson::Json* list = TableJson::Find(root, key);
    // An absent key means no units and is not an error, unlike a value of the wrong type.
    if (!list) return ids;
    if (!list->is_array()) TableJson::Fail(key, "a list of unit ids", *list);
    for (const auto& entry : *list) {
        if (!entry.is_object()) TableJson::Fail(key, "a list of objects with ios_ID and aos_ID", entry);
        AdsIds id;
        TableJson::Read(entry, "ios_ID", id.ios_ID);
        TableJson::Read(entry, "aos_ID", id.aos_ID);
        ids.push_back(std::move(id));
    }
    return ids;
}

}  // namespace

// The choice is made at compile time. The reference points into this object and must not outlive
// it.
const std::string& AdsIds::GetID() const {
#ifdef __ANDROID__
    return aos_ID;
#else
    return ios_ID;
#endif
}

AdsSetting AdsSetting::Parse(const std::string& text, const std::string& source) {
    AdsSetting setting;
    try {
        const auto root = TableJson::Json::parse(text);
        if (!root.is_object()) throw TableJson::Error("the file must hold one object");
        TableJson::Read(root, "IsEnableLog", setting.IsEnableLog);
        TableJson::Read(root, "IsTestAds", setting.IsTestAds);
        TableJson::Read(root, "IsShowBanner", setting.IsShowBanner);
        TableJson::Read(root, "IsShowInterstitial", setting.IsShowInterstitial);
        setting.bannerID = ReadIds(root, "bannerID");
        setting.interstitialID = ReadIds(root, "interstitialID");
        setting.rewardID = ReadIds(root, "rewardID");
    } catch (const std::exception& e) {
        platform::Log::Error(
            platform::Log::Format("{0}: {1}; no advert units are configured", {source, e.what()}));
        // A fresh object, not the half-filled one: a fault in rewardID also discards the switches
        // and banner ids already read.
        return AdsSetting{};
    }
    return setting;
}

AdsSetting AdsSetting::Load() {
    const auto text = platform::Resources::LoadText(kResource);
    if (!text) {
        platform::Log::Error("AdsSetting: the resource is missing; no advert units are configured");
        return AdsSetting{};
    }
    // The name passed along serves only to identify the source in the error log.
    return Parse(*text, kResource);
}
