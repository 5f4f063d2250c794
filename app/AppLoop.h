#pragma once
// One run of the game: options applied, a backend opened, the start scene built and the frame
// loop driven until the frame limit or a quit request; then the quit notification, the
// screenshot and an orderly teardown.
#include <string>
#include <vector>

namespace app {

// The process exit code: 0 after a normal run, 1 when the run could not start (no data, no
// window) or its screenshot could not be saved, 2 for a bad command line or script, 3 when a
// command of the script failed (the message names its line), 130 / 143 when SIGINT / SIGTERM
// ended the run (after saving, as a normal quit does).
int Run(const std::vector<std::string>& args);

}  // namespace app
