#pragma once
// Start-up wiring of the lobby's menu popups - the level list, the music list, the help pages,
// the track and ball announcements, the settings, the piggy bank with its explanation, the pass and
// the exit question: their templates are registered under their class names, so screens that open
// them by name (the lobby's buttons and back key, the round's screens) find them. It also gives the
// lobby scene its bottom bar. Safe to call more than once.
namespace LobbyMenuScreens {

void Register();

}  // namespace LobbyMenuScreens
