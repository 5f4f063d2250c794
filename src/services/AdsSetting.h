#pragma once
// The advert configuration, read from the resource "AdsSetting": the logging and test-unit
// switches and the unit ids of every slot, one pair of ids (the two mobile platforms) per unit.
#include <string>
#include <vector>

struct AdsIds {
    std::string ios_ID;
    std::string aos_ID;

    // The id of the platform the game runs on: aos_ID on Android, else ios_ID.
    const std::string& GetID() const;
};

struct AdsSetting {
    bool IsEnableLog = false;  // log every slot event
    bool IsTestAds = false;    // use the provider's test units instead of the configured ones
    // The game shows only rewarded adverts. These let the facade display the banner and the
    // interstitial too (off in the shipped setting).
    bool IsShowBanner = false;
    bool IsShowInterstitial = false;
    std::vector<AdsIds> bannerID;        // the first entry is the banner's unit
    std::vector<AdsIds> interstitialID;  // the first entry is the interstitial's unit
    std::vector<AdsIds> rewardID;        // one rewarded slot per entry; its position is its type

    // Reads the resource. A missing or malformed file is logged (naming the file and the fault)
    // and gives the empty setting: no units, so every slot fails to load and no advert is shown.
    static AdsSetting Load();
    static AdsSetting Parse(const std::string& text, const std::string& source);
};
