#pragma once
// Start-up wiring of the lobby's menu popups - the level list, the music list, the help pages,
// the track and ball announcements, the settings, the piggy bank with its explanation and the
// pass: their templates are registered under their class names, so screens that open them by
// name (the lobby's buttons, the round's screens) find them. Safe to call more than once.
namespace LobbyMenuScreens {

void Register();

}  // namespace LobbyMenuScreens
