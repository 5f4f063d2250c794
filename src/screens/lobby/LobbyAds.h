#pragma once
// The rewarded-advert pattern shared by the lobby's gem and reward screens: a no-advert mark that
// follows the normal rewarded slot while the screen is shown, and a button that shows the advert
// when one is loaded, else the notice that none is available ("Normal99" / "Normal196").
#include <functional>

namespace platform {
class Node;
}

namespace LobbyAds {

// The normal rewarded slot has an advert loaded.
bool IsRewardReady();
// The notice with OK: no advert is available right now.
void ShowNoAdsNotice();
// Shows the normal rewarded advert when one is loaded (true); otherwise shows the notice and
// returns false. The reward is granted only in onRewarded; onClose runs for every showing.
bool ShowReward(std::function<void()> onClose, std::function<void()> onRewarded);

// Shows the mark now while no advert is loaded and keeps it in step with the slot's state until
// StopFollowing(owner). One mark per owner.
void FollowNoAdsMark(const void* owner, platform::Node* mark);
void StopFollowing(const void* owner);

}  // namespace LobbyAds
