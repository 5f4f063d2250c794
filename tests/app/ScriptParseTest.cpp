// Reading driver scripts: every command's form, comments, and errors that name their line.
#include <gtest/gtest.h>

#include <string>

#include "app/Script.h"
#include "support/TestSupport.h"

namespace {
using namespace app::script;

// Indexes into r.commands count parsed commands only, so the comment and the blank line take no
// slot: index 0 is "wait 30" and index 17 the last key command. std::get throws when a command was
// read as another action type, so each access checks the kind as well as the value.
TEST(ScriptParseTest, ReadsEveryCommandAndSkipsComments) {
    ParseResult r = Parse(
        "# a whole-line comment\n"
        "\n"
        "wait 30\n"
        "wait 1.5s   # half past one\n"
        "press UIPopupSetting/m_btnLanguage\n"
        "press? m_btnClose\n"
        "waitfor ingame.m_state READY,12 600\n"
        "touch down 0.5 -3\n"
        "touch drag -1 2.25\r\n"
        "touch up 0 0\n"
        "back\n"
        "clock 2026-03-10T23:59:30\n"
        "clock +45\n"
        "screenshot shots/lobby.png\n"
        "  dump  \n"
        "press-through UIPopupReady/m_btnPlay\n"
        "resize 800x600\n"
        "key Shift+Tab\n"
        "key Escape\n"
        "key Tab until focus m_btnPlay,m_btnShop 20\n");
    // Both checks are fatal because the lines below index up to 17; with fewer commands they would
    // read past the end of the vector.
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.commands.size(), 18u);
    EXPECT_EQ(r.commands[0].line, 3);
    EXPECT_EQ(std::get<WaitFrames>(r.commands[0].action).frames, 30);
    EXPECT_DOUBLE_EQ(std::get<WaitSeconds>(r.commands[1].action).seconds, 1.5);
    // The stored text ends before the trailing comment and the spaces in front of it.
    EXPECT_EQ(r.commands[1].text, "wait 1.5s");
    auto press = std::get<Press>(r.commands[2].action);
    EXPECT_EQ(press.path, "UIPopupSetting/m_btnLanguage");
    EXPECT_FALSE(press.optional);
    EXPECT_TRUE(std::get<Press>(r.commands[3].action).optional);
    auto waitfor = std::get<WaitFor>(r.commands[4].action);
    EXPECT_EQ(waitfor.key, "ingame.m_state");
    EXPECT_EQ(waitfor.values, (std::vector<std::string>{"READY", "12"}));
    EXPECT_EQ(waitfor.maxFrames, 600);
    // This script line ends in "\r\n"; reading exactly 2.25 below shows that the carriage return
    // does not spoil the last number.
    auto drag = std::get<Touch>(r.commands[6].action);
    EXPECT_EQ(drag.phase, Touch::Phase::Drag);
    EXPECT_FLOAT_EQ(drag.x, -1);
    EXPECT_FLOAT_EQ(drag.y, 2.25f);
    EXPECT_EQ(std::get<Touch>(r.commands[7].action).phase, Touch::Phase::Up);
    EXPECT_TRUE(std::holds_alternative<Back>(r.commands[8].action));
    DateTime::Civil at = std::get<ClockSet>(r.commands[9].action).moment.ToCivil();
    EXPECT_EQ((std::vector<int>{at.year, at.month, at.day, at.hour, at.minute, at.second}),
              (std::vector<int>{2026, 3, 10, 23, 59, 30}));
    // The year-to-second fields checked above do not show which kind of time was stored, so the
    // kind is checked separately.
    EXPECT_EQ(std::get<ClockSet>(r.commands[9].action).moment.kind, DateTimeKind::Local);
    EXPECT_DOUBLE_EQ(std::get<ClockAdvance>(r.commands[10].action).seconds, 45);
    EXPECT_EQ(std::get<Screenshot>(r.commands[11].action).file, "shots/lobby.png");
    EXPECT_TRUE(std::holds_alternative<Dump>(r.commands[12].action));
    auto through = std::get<Press>(r.commands[13].action);
    EXPECT_TRUE(through.through);
    EXPECT_FALSE(through.optional);
    // The plain press from index 2 again: "press?" sets only optional, "press-through" only
    // through, and "press" neither.
    EXPECT_FALSE(press.through);
    auto resize = std::get<Resize>(r.commands[14].action);
    EXPECT_EQ(resize.width, 800);
    EXPECT_EQ(resize.height, 600);
    auto shiftTab = std::get<Key>(r.commands[15].action);
    EXPECT_EQ(shiftTab.key, platform::Input::Key::Tab);
    EXPECT_TRUE(shiftTab.shift);
    EXPECT_FALSE(shiftTab.until);
    // Escape is read as a Key action with isBack set, not as the separate Back action that the
    // "back" command gives.
    EXPECT_TRUE(std::get<Key>(r.commands[16].action).isBack);
    auto until = std::get<Key>(r.commands[17].action);
    // until is empty for a plain key press such as Shift+Tab above, so it must be known to hold a
    // value before it is dereferenced.
    ASSERT_TRUE(until.until);
    EXPECT_EQ(until.until->key, "focus");
    EXPECT_EQ(until.until->values, (std::vector<std::string>{"m_btnPlay", "m_btnShop"}));
    EXPECT_EQ(until.until->maxFrames, 20);
}

// Parsing is all or nothing: one bad line discards the commands read before it, so no part of a
// faulty script can run.
TEST(ScriptParseTest, AnyBadLineStopsTheWholeScriptNamingTheLine) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Each message is a fragment looked for anywhere in the error. Near misses show which rule
    // applies: "wait 2.5" has no "s" and so must be whole frames, while "wait xs" ends in "s" and
    // is refused as seconds. "2026-02-30T10:00:00" has the right form but names a day that does
    // not exist.
    const Case cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"wait", "wait needs one argument"},
        {"wait -2", "whole number of frames"},
        {"wait 2.5", "whole number of frames"},
        {"wait xs", "number of seconds"},
        {"press", "press needs one node path"},
        {"resize 800", "resize needs WIDTHxHEIGHT"},
        {"resize 20x20", "64 to 8192"},
        {"press a b", "press needs one node path"},
        {"waitfor scene SceneLobby", "waitfor needs KEY VALUE"},
        {"waitfor scene A,,B 10", "empty value"},
        {"waitfor scene SceneLobby soon", "whole number of frames last"},
        {"touch press 1 2", "down, drag or up"},
        {"touch down 1", "touch needs"},
        {"touch up 1 nan", "world point"},
        {"back now", "back takes no argument"},
        {"key Jump", "key needs Left, Right"},
        {"key Shift+Escape", "not a key the game knows"},
        {"key Tab until focus", "key needs NAME"},
        {"key Tab when focus m_btnPlay 10", "key NAME until"},
        {"key Tab until focus m_btnPlay soon", "whole number of frames last"},
        {"clock 2026-02-30T10:00:00", "local date and time"},
        {"clock 2026-03-10 10:00:00", "clock needs"},
        {"clock +soon", "clock +N"},
        {"screenshot", "screenshot needs one file name"},
        {"dump all", "dump takes no argument"},
    };
    for (const Case& c : cases) {
        ParseResult r = Parse(std::string("wait 1\n# fine so far\n") + c.line + "\ndump\n");
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(r.error.rfind("line 3: ", 0), 0u) << c.line << " -> " << r.error;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << c.line << " -> " << r.error;
        EXPECT_TRUE(r.commands.empty()) << c.line;
    }
}

// Load reports a path it cannot read through the same error field that Parse uses, and leaves the
// commands empty.
TEST(ScriptParseTest, AMissingFileOrAFolderIsAnErrorNamingIt) {
    ParseResult r = Load("no-such-folder/no-such-script.txt");
    EXPECT_NE(r.error.find("no-such-folder/no-such-script.txt"), std::string::npos);
    EXPECT_TRUE(r.commands.empty());

    // The folder exists, so this covers a path that is found but is not a file, which has its own
    // message.
    testsupport::TempDir dir;
    r = Load(dir.Path());
    EXPECT_NE(r.error.find(dir.Path().string() + " is a folder, not a file"), std::string::npos) << r.error;
}

TEST(ScriptParseTest, AHugeBadLineIsQuotedShort) {
    // 300 two-byte characters: the quote stops at 200 bytes, between two of them.
    std::string word;
    // In UTF-8 this character takes two bytes, so the word is 600 bytes long, three times the
    // quoted limit.
    for (int i = 0; i < 300; ++i) word += "\u00e9";
    ParseResult r = Parse("wait 1\n" + word + " 3\n");
    // substr counts bytes: the first 200 are exactly 100 whole characters, followed by the three
    // dots.
    EXPECT_EQ(r.error, "line 2: unknown command '" + word.substr(0, 200) + "...'");
    // The limit holds for a bad argument as well as for an unknown command: 100,001 bytes of input
    // must still give an error under 300 bytes.
    r = Parse("wait " + std::string(100000, '7') + "x\n");
    EXPECT_LT(r.error.size(), 300u);
}

}  // namespace
