#pragma once
// Runs the riffbreak binary headless on a data folder with a driver script, as a player's
// machine would run it, and collects what it printed.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace apptest {

struct GameRun {
    int exitCode = -1;
    std::vector<nlohmann::json> dumps;  // one per dump line, in order
    std::string out, err;
};

inline std::string Quote(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

// `environment` goes in front of the command ("LC_ALL=ko_KR.UTF-8").
inline GameRun RunGame(const std::filesystem::path& folder, const std::string& script,
                       const std::string& environment = "LC_ALL=en_US.UTF-8",
                       const std::string& options = "") {
    const std::filesystem::path scriptFile = folder / "script.txt";
    const std::filesystem::path errFile = folder / "stderr.txt";
    std::ofstream(scriptFile) << script;
    std::string command = environment + " " + Quote(RB_RIFFBREAK_BINARY) + " --headless --seed 1 " + options +
                          " --data-dir " + Quote(folder / "data") + " --script " + Quote(scriptFile) + " 2>" +
                          Quote(errFile);
    GameRun run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[1 << 16];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
        int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream errIn(errFile);
    std::stringstream err;
    err << errIn.rdbuf();
    run.err = err.str();
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() == '{')
            run.dumps.push_back(nlohmann::json::parse(line, nullptr, false));
    return run;
}

}  // namespace apptest
