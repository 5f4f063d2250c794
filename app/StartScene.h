#pragma once
// The one place that decides which scene a run starts in.
#include "CommandLine.h"

namespace app {

void BuildStartScene(const Options& options);

}  // namespace app
