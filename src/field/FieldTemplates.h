#pragma once
// The object templates of the brick field, registered with the engine under their resource names:
// the eight brick kinds ("GameSquareBrick", "GameBigBrick", "GamePolygonBrick", "GameCircleBrick",
// "GameOpenCloseBrick", "GameTransparentBrick", "GameUnbreakeBrick", "GameBombBrick"),
// "GameGuardBrick" and "GameBuffItem".
namespace FieldTemplates {

// Registers every template (again, replacing earlier builders: safe to call more than once).
void Register();

}  // namespace FieldTemplates
