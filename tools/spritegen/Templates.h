#pragma once
// Drawers of the template pictures (art inside object templates: walls, markers, effects,
// interface parts, logo, backgrounds), keyed by their resource path. The manifest lists the
// paths with sizes and uses; the tool refuses a manifest entry without a drawer and the reverse.
#include <map>
#include <string>

#include "Library.h"

namespace spritegen {

using TemplateDrawers = std::map<std::string, Drawer>;

void AddFieldTemplates(TemplateDrawers& out);   // field parts, guide, buff parts
void AddEffectTemplates(TemplateDrawers& out);  // effect particles, blasts, beams
void AddUiTemplates(TemplateDrawers& out);      // pads, buttons, icons
void AddSceneTemplates(TemplateDrawers& out);   // logo and backgrounds

}  // namespace spritegen
