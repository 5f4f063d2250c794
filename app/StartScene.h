#pragma once
// The one place that decides which scene a run starts in.
#include "CommandLine.h"

namespace app {

// Registers the popups of the screens' modules (RegisterScreens), then builds the intro scene, or
// the developer scene with --demo.
void BuildStartScene(const Options& options);
void RegisterScreens();

}  // namespace app
