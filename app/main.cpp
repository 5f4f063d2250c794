// riffbreak: the game in a window, or headless for tests and the play bot.
#include <cstdio>
#include <string>
#include <vector>

#include "AppLoop.h"
#include "CommandLine.h"
#include "services/ServiceOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The local services' switches (--no-ads-fill, --no-signin, --cloud-dir) are theirs to read.
    if (auto error = services::Options::TakeCommandLine(args)) {
        std::fprintf(stderr, "riffbreak: %s\n%s", error->c_str(), app::Usage().c_str());
        return 2;
    }
    return app::Run(args);
}
