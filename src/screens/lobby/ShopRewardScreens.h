#pragma once
// Start-up wiring of the shop and reward popups: their templates are registered under their
// class names, so screens that open them by name (the lobby's buttons, the round's screens)
// find them, and the openers of the other screens are installed: the gem counter's shop button
// and the round screens' links to the shop, the daily free reward and the reward popup.
// Safe to call more than once.
namespace ShopRewardScreens {

void Register();

}  // namespace ShopRewardScreens
