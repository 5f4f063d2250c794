// Round journals through the binary: rounds played by a script leave a journal that replays
// turn by turn (--replay --verify), one changed aim fails at its turn, a round killed at any
// moment leaves a journal that still replays, and journals of another version, of a changed map
// or with a damaged line are refused or stopped with their reason.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "RunGame.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using apptest::GameRun;
using apptest::Quote;
using apptest::RunGame;
using Json = nlohmann::json;

// One volley per aim, released at world x = aim, y = 0.5.
std::string Volleys(const std::vector<float>& aims) {
    std::string script;
    // The wait for SHOT closes each pass: without it, the next pass's wait for READY could match
    // the state left from before the release, and two touches would run into one volley.
    for (float x : aims)
        script +=
            "waitfor ingame.m_state READY 2400\n"
            "touch down 0 -3.5\n"
            "wait 2\n"
            "touch up " +
            std::to_string(x) +
            " 0.5\n"
            "waitfor ingame.m_state SHOT 10\n";
    // Waiting for READY once more lets the last volley finish, so the dump and the journal's last
    // check describe the same settled round.
    return script + "waitfor ingame.m_state READY 2400\ndump\n";
}

// Parses strictly: a damaged or empty line throws and fails the test, so this is for journals
// expected to be whole. A file that cannot be opened gives an empty vector.
std::vector<Json> ReadJournal(const fs::path& file) {
    std::vector<Json> records;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) records.push_back(Json::parse(line));
    return records;
}

// `tail` goes out as it stands, with no newline added, so a caller can end the file in the middle
// of a record.
void WriteJournal(const fs::path& file, const std::vector<Json>& records, const std::string& tail = "") {
    std::ofstream out(file);
    for (const Json& r : records) out << r.dump() << "\n";
    out << tail;
}

// `exitCode` stays -1 when the process did not exit normally, which matches none of the codes the
// tests expect (0, 1 or 2).
struct Verified {
    int exitCode = -1;
    std::string err;
};

// Runs the binary through the shell and waits for it. Its stderr lands in a file beside the
// journal, so that folder must be writable, and each call there replaces the text of the one
// before.
Verified Verify(const fs::path& journal) {
    const fs::path errFile = journal.parent_path() / "verify-stderr.txt";
    const std::string command =
        Quote(RB_RIFFBREAK_BINARY) + " --replay " + Quote(journal) + " --verify 2>" + Quote(errFile);
    const int status = std::system(command.c_str());
    Verified v;
    v.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    v.err.assign(std::istreambuf_iterator<char>(in), {});
    return v;
}

// One aim per volley; the number of aims is also the number of shot records and of check records
// the journal must hold.
struct LevelCase {
    int level;
    std::vector<float> aims;
};

TEST(RoundJournalRun, RoundsOnSeveralLevelsReplayExactlyAndOneChangedAimFailsAtItsTurn) {
    // Each case needs at least three aims, because the third shot is altered below, and the aims
    // must leave bricks standing: the script ends by waiting for READY, which a cleared level
    // would not reach.
    const LevelCase cases[] = {
        {5, {-2.f, 1.5f, -0.7f, 2.2f, 0.3f, -1.8f}},
        {41, {-2.f, 1.5f, -0.7f, 2.2f, 0.3f}},
        {901, {1.5f, -2.f, 2.2f, -0.7f, 0.3f, -1.8f}},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        testsupport::TempDir dir;
        GameRun run =
            RunGame(dir.Path(), Volleys(c.aims), "LC_ALL=en_US.UTF-8", "--level " + std::to_string(c.level));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.dumps.size(), 1u);
        const fs::path journal = dir.Path() / "data" / "round-journal.jsonl";
        std::vector<Json> records = ReadJournal(journal);
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records[0]["level"], c.level);
        // RunGame passes `--seed 1` on every run, so the header must name that seed.
        EXPECT_EQ(records[0]["runSeed"], 1);
        std::vector<size_t> shots, checks;
        // Record 0 is the header, checked above. Shots and checks are told apart by their keys,
        // and the default given to `value` lets records without an "a" pass instead of throwing.
        for (size_t i = 1; i < records.size(); ++i) {
            if (records[i].value("a", "") == "shot") shots.push_back(i);
            if (records[i].contains("check")) checks.push_back(i);
        }
        ASSERT_EQ(shots.size(), c.aims.size());
        ASSERT_EQ(checks.size(), c.aims.size());
        // The last check is the round the dump shows.
        const Json& last = records[checks.back()];
        const Json& round = run.dumps[0]["round"];
        EXPECT_EQ(last["turn"], round["turn"]);
        EXPECT_EQ(last["score"], round["score"]);
        EXPECT_EQ(round["replay"], false);
        // Bricks left mean the round is still open, which is why its journal is read from the data
        // folder; a cleared round's journal is looked for under `replays`.
        EXPECT_FALSE(run.dumps[0]["field"]["bricks"].empty());

        Verified same = Verify(journal);
        EXPECT_EQ(same.exitCode, 0) << same.err;

        // The third volley aimed elsewhere: its own check is the first to differ.
        std::vector<Json> changed = records;
        // Only the shot moves; the recorded checks keep the values of the round as played, so the
        // replay has something to disagree with. Index 2 is the third volley.
        changed[shots[2]]["x"] = changed[shots[2]]["x"].get<float>() + 0.5f;
        // The turn is taken from the shot's own record, so the expected message does not depend on
        // how turns are numbered.
        const int turn = changed[shots[2]]["t"];
        const fs::path changedFile = dir.Path() / "changed.jsonl";
        WriteJournal(changedFile, changed);
        Verified differs = Verify(changedFile);
        // Exit code 1 stands for a replay that began and then failed; the test below expects 2 for
        // a journal that is refused outright.
        EXPECT_EQ(differs.exitCode, 1) << differs.err;
        EXPECT_NE(differs.err.find("turn " + std::to_string(turn) + " differs: expected"), std::string::npos)
            << differs.err;
    }
}

TEST(RoundJournalRun, ForeignVersionsChangedMapsAndDamagedLinesAreRefusedOrStoppedWithTheirReason) {
    testsupport::TempDir dir;
    GameRun run = RunGame(dir.Path(), Volleys({-2.f, 1.5f, -0.7f, 2.2f}), "LC_ALL=en_US.UTF-8", "--level 8");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Json> records = ReadJournal(dir.Path() / "data" / "round-journal.jsonl");
    // A header, four shots and four checks make nine. The damaged-line case below also relies on
    // records 0 to 4 being there.
    ASSERT_GE(records.size(), 9u);

    // `tail` is raw text put after the records, and `message` need only appear somewhere in
    // stderr.
    struct Case {
        std::string name;
        std::vector<Json> records;
        std::string tail;
        int exitCode;
        std::string message;
    };
    std::vector<Case> cases;
    {
        auto r = records;
        r[0]["game"] = "0.0.1";
        cases.push_back({"another version", r, "", 2, "game version 0.0.1"});
    }
    {
        auto r = records;
        r[0]["map"] = "0000000000000000";
        cases.push_back({"a changed map", r, "", 2, "map of level 8 has changed"});
    }
    {
        auto r = records;
        // The header still carries the map value of level 8, yet the expected message is about the
        // missing level, so that has to be reported rather than a changed map.
        r[0]["level"] = 5000;
        cases.push_back({"a level that does not exist", r, "", 2, "level 5000 does not exist"});
    }
    // The tail stops inside a key and has no newline, as a write cut short would leave it. Such a
    // last line is tolerated and the checks before it still count.
    cases.push_back({"a half-written last line", records, "{\"check\":9,\"sco", 0, "every check matches"});
    {
        std::vector<Json> head(records.begin(), records.begin() + 4);
        cases.push_back({"a damaged line", head, "{not json\n" + records[4].dump() + "\n", 1,
                         "line 5 of the journal is damaged"});
    }
    cases.push_back({"no header", {Json{{"t", 1}, {"a", "shot"}}}, "", 2, "not a round journal"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one file; opening it for writing truncates it, so nothing of a longer
        // earlier case remains.
        const fs::path file = dir.Path() / "case.jsonl";
        WriteJournal(file, c.records, c.tail);
        Verified v = Verify(file);
        EXPECT_EQ(v.exitCode, c.exitCode) << v.err;
        EXPECT_NE(v.err.find(c.message), std::string::npos) << v.err;
    }
    Verified missing = Verify(dir.Path() / "no-such.jsonl");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
}

// Starts the game on a script and kills it (SIGKILL) once its journal's last line says what
// `ready` asks for; false when that never came.
bool KillWhen(const fs::path& folder, const std::string& script,
              const std::function<bool(const Json&, size_t)>& ready) {
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the game starts.
    std::ofstream(folder / "script.txt") << script;
    const pid_t pid = fork();
    if (pid == 0) {
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        const std::string data = (folder / "data").string(), scriptFile = (folder / "script.txt").string();
        // The game replaces the child directly, with no shell between, so `pid` is the game itself
        // and SIGKILL hits it. Level 11 is what the caller later looks for in the kept file's
        // name.
        execl(RB_RIFFBREAK_BINARY, RB_RIFFBREAK_BINARY, "--headless", "--seed", "1", "--level", "11",
              "--data-dir", data.c_str(), "--script", scriptFile.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails; `_exit` keeps the child from running the test program's
        // exit handlers and flushing its copied buffers.
        _exit(127);
    }
    const fs::path journal = folder / "data" / "round-journal.jsonl";
    bool seen = false;
    // 3000 tries with a 2 ms sleep give the game at least six seconds. The journal is opened anew
    // each time, and may not exist yet on the first tries.
    for (int i = 0; i < 3000 && !seen; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::ifstream in(journal);
        std::string line, last;
        size_t count = 0;
        while (std::getline(in, line))
            if (!line.empty()) last = line, ++count;
        if (count > 0) {
            // The game may be halfway through writing this line. Parsing without exceptions then
            // gives a value that is not an object, and the next try reads it again.
            Json record = Json::parse(last, nullptr, false);
            seen = record.is_object() && ready(record, count);
        }
    }
    // The kill is sent on a timeout too, and waitpid returns only once the process is gone, so the
    // caller can copy a journal nobody is writing to.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return seen;
}

TEST(RoundJournalRun, ARoundKilledMidVolleyOrWhileAimingLeavesAJournalThatReplaysAndIsKeptByTheNextRound) {
    // The long final wait keeps the game alive after the sixth volley, so it is still running when
    // the kill comes.
    const std::string script = Volleys({0.8f, -1.6f, 2.1f, -0.4f, 1.3f, -2.2f}) + "wait 100000\n";
    struct Case {
        std::string name;
        std::function<bool(const Json&, size_t)> ready;
    };
    // A shot as the last line means its volley has no check yet; a check as the last line means
    // the next shot is not recorded yet. The bounds are `>=` because polling can miss a line: if
    // turn 3's shot goes by unseen, turn 4's will do.
    const Case cases[] = {
        {"mid-volley",
         [](const Json& r, size_t) { return r.value("a", "") == "shot" && r.value("t", 0) >= 3; }},
        {"aiming", [](const Json& r, size_t) { return r.contains("check") && r.value("check", 0) >= 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        ASSERT_TRUE(KillWhen(dir.Path(), script, c.ready));
        const fs::path journal = dir.Path() / "data" / "round-journal.jsonl";
        const fs::path copy = dir.Path() / "killed.jsonl";
        // The copy lies outside the data folder, so the next run leaves it alone and it can be
        // compared with the kept file at the end.
        fs::copy_file(journal, copy);
        Verified v = Verify(copy);
        EXPECT_EQ(v.exitCode, 0) << v.err;

        // The next round does not write over it: the cut-off round joins the replays.
        GameRun next =
            RunGame(dir.Path(), "waitfor ingame.m_state READY 2400\n", "LC_ALL=en_US.UTF-8", "--level 2");
        ASSERT_EQ(next.exitCode, 0) << next.err;
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(dir.Path() / "data" / "replays"))
            kept.push_back(entry.path());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_NE(kept[0].filename().string().find("level-0011-"), std::string::npos) << kept[0];
        EXPECT_NE(kept[0].filename().string().find("-cut-"), std::string::npos) << kept[0];
        // Equal record counts show that moving the journal lost nothing and that the next round
        // added nothing to it.
        EXPECT_EQ(ReadJournal(kept[0]).size(), ReadJournal(copy).size());
    }
}

TEST(RoundJournalRun, AClearedRoundMovesToTheReplaysAndReplaysToItsEnd) {
    testsupport::TempDir dir;
    std::string script;
    // Twelve tries are more than the level may need, so each pass accepts CLEAR as well as READY
    // and does not wait for SHOT, which would stop the script once the level is cleared. The
    // digits follow "0.", so 9 aims at 0.9 but 10 at 0.10 and 12 at 0.12.
    for (int i = 1; i <= 12; ++i)
        script += "waitfor ingame.m_state READY,CLEAR 2400\ntouch down 0 -3.5\nwait 2\ntouch up 0." +
                  std::to_string(i) + " 0.5\nwait 5\n";
    GameRun run = RunGame(dir.Path(), script + "waitfor ingame.m_state CLEAR 2400\nwait 30\n",
                          "LC_ALL=en_US.UTF-8", "--level 1");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<fs::path> replays;
    for (const auto& entry : fs::directory_iterator(dir.Path() / "data" / "replays"))
        replays.push_back(entry.path());
    ASSERT_EQ(replays.size(), 1u);
    EXPECT_NE(replays[0].filename().string().find("-clear-s"), std::string::npos) << replays[0];
    const std::vector<Json> records = ReadJournal(replays[0]);
    // Only a finished round is expected to close with an "end" record, here as its very last line.
    EXPECT_EQ(records.back()["end"], "clear");
    Verified v = Verify(replays[0]);
    EXPECT_EQ(v.exitCode, 0) << v.err;
}

}  // namespace

namespace {

TEST(RoundJournalRun, AWatchedReplayIgnoresThePointerAndTellsItIsAReplay) {
    testsupport::TempDir dir;
    GameRun run = RunGame(dir.Path(), Volleys({-2.f, 1.5f, -0.7f}), "LC_ALL=en_US.UTF-8", "--level 5");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path journal = dir.Path() / "journal.jsonl";
    // The second run uses the same data folder, where a new run may move the open journal away, so
    // the replay reads a copy outside it.
    fs::copy_file(dir.Path() / "data" / "round-journal.jsonl", journal);
    // Taps and a speed change while it plays: the shots stay the journal's, every check matches.
    GameRun watched = RunGame(
        dir.Path(), "wait 2\ndump\ntouch down 0 -3.5\nwait 2\ntouch up 2.5 0.5\nkey Tab\nwait 100000\n",
        "LC_ALL=en_US.UTF-8", "--replay " + Quote(journal));
    EXPECT_EQ(watched.exitCode, 0) << watched.err;
    // Three aims were played, hence three turns; the tap at 2.5 must not add a fourth.
    EXPECT_NE(watched.err.find("3 turns replayed, every check matches"), std::string::npos) << watched.err;
    ASSERT_EQ(watched.dumps.size(), 1u);
    EXPECT_EQ(watched.dumps[0]["round"]["replay"], true);
}

}  // namespace
