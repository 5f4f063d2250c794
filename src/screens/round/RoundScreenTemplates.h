#pragma once
// The templates of the round's screens, registered under their class names so every screen can
// open them by name (PopupByName, the round's screens facade): the ready popup and its helpers,
// the continue, pause, result and review popups, the round's overlays and tutorials, the combo
// exclamation, and the HUD's widgets. It also gives the game scene its HUD and the round's
// screens (RoundScreenPopups). Safe to call more than once; a name already registered (by a
// test, say) is left as it is.
namespace RoundScreenTemplates {

void Register();

}  // namespace RoundScreenTemplates
