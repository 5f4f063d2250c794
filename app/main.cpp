// riffbreak: the game in a window, or headless for tests and the play bot.
#include <string>
#include <vector>

#include "AppLoop.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return app::Run(args);
}
