#pragma once
// The addresses the game opens or shares, read from the resource "Config/Links": the game's page
// and the maker's page on each of the two stores, a universal store link (what the share button
// sends) and the privacy policy. Pages open in the browser through platform/OpenUrl.h, which
// opens web addresses only.
#include <string>

namespace services::StoreLinks {

struct Links {
    std::string gameStoreAndroid;
    std::string gameStoreOther;
    std::string makerStoreAndroid;
    std::string makerStoreOther;
    std::string universalStore;
    std::string privacyPolicy;
};

// Loaded on first use; a missing or malformed resource, or an entry that is not a web address,
// is logged (naming the file and the entry) and leaves that entry empty.
const Links& Get();
void Reload();

// This platform's page of the game (the Android store's on Android, else the other store's).
const std::string& GameStorePage();
const std::string& MakerStorePage();
// The link shared by the settings screen.
const std::string& ShareLink();

// False when the address is not configured (logged) or could not be opened.
bool OpenGameStorePage();
bool OpenPrivacyPolicy();

}  // namespace services::StoreLinks
