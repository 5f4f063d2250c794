// The command line: the level entry's bounds and the option list that --help and the manual page
// are made from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ManPage.h"
#include "progression/ConstData.h"

namespace {

TEST(CommandLine, LevelMustBeALevelOfTheGame) {
    const std::string last = std::to_string(ConstData::levelCount);
    const std::string beyond = std::to_string(ConstData::levelCount + 1);
    struct Case {
        std::string value;
        bool accepted;
    };
    for (const Case& c : {Case{"1", true}, Case{last, true}, Case{beyond, false}, Case{"0", false},
                          Case{"-3", false}, Case{"five", false}}) {
        app::ParseResult r = app::ParseCommandLine({"--level", c.value});
        EXPECT_EQ(r.error.empty(), c.accepted) << c.value << ": " << r.error;
        if (c.accepted) EXPECT_EQ(r.options.level, std::stoi(c.value));
        if (!c.accepted) EXPECT_NE(r.error.find("1 to " + last), std::string::npos) << r.error;
    }
}

// An option the game takes but --help and the manual page leave out (or the other way round)
// is found here: every listed option is known to the parser or to the local services.
TEST(CommandLine, EveryListedOptionIsOneTheGameTakesAndTheManualPageListsIt) {
    const std::vector<std::string> services = {"--no-ads-fill", "--no-signin", "--cloud-dir"};
    const std::string usage = app::Usage();
    const std::string manual = app::ManPage("1.2.3");
    for (const app::OptionHelp& option : app::Options::Help()) {
        std::string name(option.name);
        SCOPED_TRACE(name);
        bool service = std::find(services.begin(), services.end(), name) != services.end();
        if (!service) {
            std::vector<std::string> args{name};
            if (!option.value.empty() && option.value.front() != '[')
                args.push_back(name == "--size" ? "100x200" : "7");
            app::ParseResult r = app::ParseCommandLine(args);
            EXPECT_EQ(r.error.find("unknown option"), std::string::npos) << r.error;
        }
        EXPECT_NE(usage.find("  " + name), std::string::npos);
        std::string roffName;
        for (char ch : name) roffName += ch == '-' ? std::string("\\-") : std::string(1, ch);
        EXPECT_NE(manual.find(".B " + roffName), std::string::npos);
    }
    EXPECT_NE(manual.find("riffbreak 1.2.3"), std::string::npos);
}

}  // namespace
