// The save store when things go wrong: unreadable files fall back to the preference copy and
// then to a new value, with a log line naming the file and the problem, and are replaced at the
// next save; a changed file is caught by its checksum; bad cloud blobs and values out of range
// change nothing; a write that fails (a full disk, a folder in the way) keeps the old file and
// the rest of the pass goes on.
#include <gtest/gtest.h>

#include <limits>

#include "NrbfBytes.h"
#include "SaveFixture.h"
#include "platform/Log.h"
#include "save/RecordNrbf.h"
#include "save/nrbf/Collections.h"
#include "save/nrbf/Reader.h"
#include "save/nrbf/Writer.h"

namespace {

using namespace savetest;
using R = nrbf::RecordType;
namespace fs = std::filesystem;

std::string Encode(const nrbf::Document& doc) {
    auto bytes = nrbf::Write(doc);
    EXPECT_TRUE(bytes) << bytes.error();
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// A missing file reads as empty. In the "another holder's file" case this would change the logged
// reason, so the test would fail rather than pass by accident.
std::string ReadBytes(const fs::path& path) {
    return platform::DataFolder::ReadFile(path).value_or("");
}

// A level list whose _items member refers to the list itself.
std::string SelfReferencingList() {
    nrbf::Document doc;
    doc.root = Save::detail::EncodeList(doc, Save::SaveList<SaveLevel>{{1, 1, LOCK_STATE::OPEN, false}});
    // Member 0 of the list is _items. The layout still declares an array there, so the
    // contradiction lies only in what the reference points to.
    std::get<nrbf::ClassNode>(doc.nodes[doc.root].body).members[0] = nrbf::Value::Ref(doc.root);
    return Encode(doc);
}

// A level list whose record has a state that names no LOCK_STATE member.
std::string LevelWithState(int32_t state) {
    nrbf::Document doc;
    // The cast carries a number outside the enumeration through the encoder, so the bad state is
    // found when the file is loaded.
    doc.root = Save::detail::EncodeList(
        doc, Save::SaveList<SaveLevel>{{1, 1, static_cast<LOCK_STATE>(state), false}});
    return Encode(doc);
}

// A level list whose record lacks the member "star".
std::string LevelWithoutStar() {
    nrbf::Document doc;
    // Only the name at index 1 changes, from star to stars. The number and types of the members
    // stay as they were, so the file still parses and the error comes from looking up the member
    // by name.
    doc.root = Save::detail::EncodeList(doc, Save::SaveList<SaveLevel>{{1, 1, LOCK_STATE::OPEN, false}});
    for (auto& layout : doc.layouts)
        if (layout.name == "SaveLevel") layout.memberNames[1] = "stars";
    return Encode(doc);
}

// One way to spoil the level file. The function gets its good bytes and the data folder and
// returns the bytes to put in its place. It is a plain function pointer, so the lambdas in the
// table cannot capture anything.
struct Corruption {
    const char* what;
    std::string (*make)(const std::string& good, const fs::path& dataFolder);
    const char* problem;  // fragment of the logged reason
};

// The cases go from bytes that are no document, through documents with the wrong root, to lists
// with one wrong detail. Each reason must fit its own case, so that an earlier check cannot hide a
// later one.
const Corruption kCorruptions[] = {
    {"empty file", [](const std::string&, const fs::path&) { return std::string(); }, "the file is empty"},
    {"truncated", [](const std::string& good, const fs::path&) { return good.substr(0, good.size() / 2); },
     "ends in the middle"},
    {"garbage", [](const std::string&, const fs::path&) { return std::string("not a save file at all"); },
     "no serialization header"},
    {"huge string length",
     [](const std::string&, const fs::path&) {
         // The data stops right after the length, with none of the announced text, so the reader
         // has to compare the length with a bound instead of relying on it.
         return nrbftest::Bytes()
             .Header()
             .Rec(R::BinaryObjectString)
             .I32(1)
             .Raw("\xFF\xFF\xFF\xFF\x07")
             .End()
             .data;
     },
     "exceeds"},
    {"another holder's file",
     [](const std::string&, const fs::path& data) { return ReadBytes(data / "ball.data"); },
     "found a SaveBall where a SaveLevel belongs"},
    {"a record instead of a list",
     [](const std::string&, const fs::path& data) { return ReadBytes(data / "userData.data"); },
     "not a generic list"},
    {"list refers to itself", [](const std::string&, const fs::path&) { return SelfReferencingList(); },
     "_items is not a one-dimensional array"},
    {"state out of range", [](const std::string&, const fs::path&) { return LevelWithState(7); },
     "SaveLevel.state holds 7, which is no LOCK_STATE"},
    {"member missing", [](const std::string&, const fs::path&) { return LevelWithoutStar(); },
     "SaveLevel has no member star"},
    {"nesting too deep",
     [](const std::string&, const fs::path&) {
         // Each record has one Object member whose value is the next record, which makes 500
         // levels. The first has id 1 and the nested ones have negative ids, from -2 to -500.
         nrbftest::Bytes b;
         b.Header();
         for (int i = 1; i <= 500; ++i)
             b.Rec(R::SystemClassWithMembersAndTypes)
                 .I32(i == 1 ? 1 : -i)
                 .Str("S")
                 .I32(1)
                 .Str("s")
                 .Type(nrbf::BinaryType::Object);
         // No End record is added and the innermost member has no value. The depth limit must
         // therefore stop the reader before it reaches the end of the data, or the logged reason
         // would be a different one.
         return b.data;
     },
     "deeper than"},
};

TEST_F(SaveStoreTest, UnreadableFileFallsBackToItsPreferenceCopyAndIsReplacedAtTheNextSave) {
    for (const Corruption& c : kCorruptions) {
        SCOPED_TRACE(c.what);
        // Every case starts from a fresh fill and a full save, so the damage of the case before
        // does not carry over and the other holders' files exist for the cases that borrow them.
        Save::Reset();
        FillAll();
        const Snapshot saved = Snapshot::Take();
        ASSERT_TRUE(Save::SaveData());
        const fs::path level = File("level");
        const std::string good = ReadBytes(level);
        // Only the file is overwritten. The preference copy from the save above stays good and is
        // what the load must fall back to.
        ASSERT_TRUE(platform::DataFolder::WriteFileAtomic(level, c.make(good, m_dir.Path() / "data")));

        Restart();
        // The capture begins after the restart, so the single line expected below can only come
        // from loading.
        platform::Log::Capture log;
        Save::LoadData();
        EXPECT_TRUE(Snapshot::Take() == saved);  // the levels came from the copy
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(level.string()), std::string::npos) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find(c.problem), std::string::npos) << log.Lines()[0];

        // The values taken from the copy equal the saved ones, so writing them again must give the
        // same bytes as before the damage.
        ASSERT_TRUE(Save::SaveData());
        EXPECT_EQ(ReadBytes(level), good);
    }
}

TEST_F(SaveStoreTest, UnreadableFileAndCopyGiveANewValue) {
    FillAll();
    ASSERT_TRUE(Save::SaveData());
    ASSERT_TRUE(platform::DataFolder::WriteFileAtomic(File("setting"), "xx"));
    // This copy is valid JSON, but EnableBGM is a string where a boolean belongs, so it passes the
    // parser and is refused at the member.
    platform::PrefStore::SetString("setting", R"({"EnableBGM":"yes"})");
    // The copy has to be flushed before the restart, or the load might not see the bad text.
    ASSERT_TRUE(platform::PrefStore::Save());
    Restart();
    platform::Log::Capture log;
    Save::LoadData();
    EXPECT_EQ(Save::Setting().saveSetting, (SaveSetting{false, true, false, LANGUAGE_TYPE::KO}));
    // One line is for the file and one for the copy; the holders that loaded normally add none.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("setting.data"));
    EXPECT_TRUE(log.Contains("\"setting\" is unreadable: SaveSetting.EnableBGM is not true or false"));

    // The texts fail at different points: broken JSON, two values that are no object, a number
    // outside the enumeration and a name that is not accepted as a language.
    for (const char* text : {"{", "null", "[1,2]", R"({"language":99})", R"({"language":"MAX"})"}) {
        platform::PrefStore::SetString("setting", text);
        // With the file gone the load goes straight to the copy. Later rounds find nothing to
        // remove, which fs::remove reports without throwing.
        fs::remove(File("setting"));
        Save::LoadData();
        EXPECT_EQ(Save::Setting().saveSetting.language, LANGUAGE_TYPE::KO) << text;
        EXPECT_FALSE(Save::Setting().saveSetting.EnableBGM) << text;
    }
}

TEST_F(SaveStoreTest, MissingFileUsesTheCopySilently) {
    FillAll();
    const Snapshot saved = Snapshot::Take();
    ASSERT_TRUE(Save::SaveData());
    fs::remove(File("music"));
    Restart();
    platform::Log::Capture log;
    Save::LoadData();
    EXPECT_TRUE(Snapshot::Take() == saved);
    // A file that does not exist is an ordinary case, unlike one that cannot be read, so it must
    // not be logged.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveStoreTest, BadBlobsChangeNothing) {
    FillAll();
    const std::vector<uint8_t> good = Save::GetCloudSaveData();
    // The blob was taken before this second fill, so an entry of it that got applied would show up
    // as a difference from the snapshot.
    FillAll(1);
    const Snapshot before = Snapshot::Take();
    ASSERT_TRUE(Save::SaveData());  // level.data for the "a list" case

    auto bytesOf = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
    auto fixture = [&](const char* name) {
        return bytesOf(
            platform::DataFolder::ReadFile(testsupport::Fixture(std::string("nrbf/") + name)).value());
    };
    // One entry that is not what its key names spoils the whole blob.
    auto withBadLevel = [&] {
        // The good blob is read back, one value is replaced and the graph is written again, so
        // every other entry is still fit to be applied.
        auto doc = nrbf::Read(std::span(good.data(), good.size()));
        auto pairs = doc->Array(doc->Member(doc->root, "KeyValuePairs")->node());
        for (const nrbf::Value& pair : pairs->items) {
            auto& kv = std::get<nrbf::ClassNode>(doc->nodes[pair.node()].body);
            // Member 0 of a pair is the key and member 1 the value. The level entry gets a number
            // where a list belongs.
            if (*doc->StringOf(kv.members[0]) == "level") kv.members[1] = nrbf::Value::Int32(5);
        }
        auto bytes = nrbf::Write(*doc);
        return *bytes;
    };
    // The first three are not complete documents. The next two parse, but their root is a list or
    // a dictionary with the wrong key type. The last has the right shape and fails only at one
    // entry.
    const std::pair<const char*, std::vector<uint8_t>> blobs[] = {
        {"empty", {}},
        {"garbage", bytesOf("garbage")},
        {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"a list", bytesOf(ReadBytes(File("level")))},
        {"int-keyed dictionary", fixture("dict_int_string_netfx461.bin")},
        {"bad entry", withBadLevel()},
    };
    for (const auto& [what, blob] : blobs) {
        platform::Log::Capture log;
        EXPECT_FALSE(Save::LoadCloud(blob)) << what;
        EXPECT_TRUE(Snapshot::Take() == before) << what;
        EXPECT_TRUE(log.Contains("Cloud save data rejected")) << what;
    }
}

TEST_F(SaveStoreTest, BlobEntriesForLocalHoldersAreIgnored) {
    // A string-keyed dictionary holding only a "setting" entry (never a cloud field) and an unknown key.
    nrbf::Document doc;
    const SaveSetting foreign{true, false, true, LANGUAGE_TYPE::AR};
    std::vector<std::pair<nrbf::Value, nrbf::Value>> entries{
        {nrbf::Value::Ref(doc.AddString("setting")),
         nrbf::Value::Ref(Save::detail::EncodeRecord(doc, foreign))},
        {nrbf::Value::Ref(doc.AddString("future")), nrbf::Value::Int32(1)}};
    doc.root = nrbf::dotnet::AddDictionary(doc, nrbf::dotnet::TypeArg::String(),
                                           nrbf::dotnet::TypeArg::Object(), entries);
    const std::string bytes = Encode(doc);
    FillAll();
    const Snapshot before = Snapshot::Take();
    // The load reports success although it applies nothing: a key it does not use is skipped,
    // while a wrong value under a cloud key, as in the test above, rejects the blob.
    EXPECT_TRUE(Save::LoadCloud(std::vector<uint8_t>(bytes.begin(), bytes.end())));
    EXPECT_TRUE(Snapshot::Take() == before);
}

TEST_F(SaveStoreTest, AFolderWhereAFileBelongsIsNamedAndTheRestOfThePassIsSaved) {
    FillAll();
    const Snapshot saved = Snapshot::Take();
    fs::create_directories(File("level"));
    {
        platform::Log::Capture log;
        EXPECT_FALSE(Save::SaveData());
        EXPECT_TRUE(log.Contains("level.data: it is a folder, not a file"));
    }
    EXPECT_EQ(Save::LastSaveOutcome().failed, std::vector<std::string>{"level"});
    EXPECT_FALSE(Save::LastSaveOutcome().diskFull);
    // The holders after the level and the preference store were written all the same.
    for (const char* name : {"music", "pass", "userData", "localUserData"})
        EXPECT_TRUE(fs::is_regular_file(File(name))) << name;
    EXPECT_TRUE(fs::is_regular_file(m_dir.Path() / "prefs.json"));

    Restart();
    platform::Log::Capture log;
    Save::LoadData();
    EXPECT_TRUE(Snapshot::Take() == saved);  // the levels came from their copy
    EXPECT_TRUE(log.Contains("level.data is unreadable: it is a folder, not a file")) << log.Lines().front();
    EXPECT_FALSE(log.Contains("empty"));
}

// Writes of these files go to /dev/full, as on a full disk: each fails with ENOSPC, and the
// failed write removes the link, so the next pass finds room again.
void FillDiskFor(const fs::path& folder, std::initializer_list<const char*> files) {
    fs::create_directories(folder / "data");
    for (const char* file : files) {
        fs::path tmp = std::string(file) == "prefs.json" ? folder / file : folder / "data" / file;
        tmp += ".tmp";
        fs::create_symlink("/dev/full", tmp);
    }
}

TEST_F(SaveStoreTest, AFullDiskSavesEveryHolderItCanKeepsTheOldFilesAndTheNextPassRetries) {
    FillAll(1);
    ASSERT_TRUE(Save::SaveData());
    const std::string oldLevel = ReadBytes(File("level"));
    const std::string oldMusic = ReadBytes(File("music"));
    const std::string oldPrefs = ReadBytes(m_dir.Path() / "prefs.json");
    FillAll(0);
    const Snapshot changed = Snapshot::Take();
    FillDiskFor(m_dir.Path(), {"level.data", "music.data", "prefs.json"});

    EXPECT_FALSE(Save::SaveData());
    EXPECT_TRUE(Save::LastSaveOutcome().diskFull);
    EXPECT_EQ(Save::LastSaveOutcome().failed, (std::vector<std::string>{"level", "music", "prefs"}));
    EXPECT_EQ(ReadBytes(File("level")), oldLevel);
    EXPECT_EQ(ReadBytes(File("music")), oldMusic);
    EXPECT_EQ(ReadBytes(m_dir.Path() / "prefs.json"), oldPrefs);
    EXPECT_NE(ReadBytes(File("userData")), "");

    // A start now finds every file whole and matching its checksum: the old levels and tracks,
    // the new everything else.
    {
        Restart();
        platform::Log::Capture log;
        Save::LoadData();
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        EXPECT_EQ(Save::UserData().userSave, changed.userData);
        EXPECT_NE(Save::Level().levels, changed.levels);
    }
    // With room again the next pass writes what the last one could not.
    FillAll(0);
    EXPECT_TRUE(Save::SaveData());
    Restart();
    Save::LoadData();
    EXPECT_TRUE(Snapshot::Take() == changed);
}

TEST_F(SaveStoreTest, AChangedValueByteIsCaughtByTheChecksumAndTheCopyIsUsed) {
    FillAll();
    const Snapshot saved = Snapshot::Take();
    ASSERT_TRUE(Save::SaveData());
    EXPECT_TRUE(fs::is_regular_file(m_dir.Path() / "data" / "checksums.json"));
    // gem 1200, prevGem 40, clearLevel 19 as Int32 values in the user data file.
    std::string bytes = ReadBytes(File("userData"));
    const std::string values("\xB0\x04\x00\x00\x28\x00\x00\x00\x13\x00\x00\x00", 12);
    const size_t at = bytes.find(values);
    ASSERT_NE(at, std::string::npos);
    struct Case {
        size_t offset;
        char mask;
        const char* problem;
    };
    const Case cases[] = {
        {1, 0x01, "its checksum does not match"},                // gem 1200 -> 1456, a value in range
        {9, 0x40, "clearLevel holds 16403, outside 0 to 1000"},  // refused by its range first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        std::string flipped = bytes;
        flipped[at + c.offset] = static_cast<char>(flipped[at + c.offset] ^ c.mask);
        ASSERT_TRUE(platform::DataFolder::WriteFileAtomic(File("userData"), flipped));
        Restart();
        platform::Log::Capture log;
        Save::LoadData();
        EXPECT_TRUE(Snapshot::Take() == saved);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("userData.data is unreadable: "), std::string::npos) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find(c.problem), std::string::npos) << log.Lines()[0];
    }
    // Saves from before the checksums were kept load unchecked.
    ASSERT_TRUE(platform::DataFolder::WriteFileAtomic(File("userData"), bytes));
    fs::remove(m_dir.Path() / "data" / "checksums.json");
    Restart();
    platform::Log::Capture log;
    Save::LoadData();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(Snapshot::Take() == saved);
}

TEST_F(SaveStoreTest, ValuesOutOfTheirFieldsRangeAreRefusedInCopiesAndBlobs) {
    struct Case {
        const char* name;
        const char* json;
        const char* problem;
    };
    const Case cases[] = {
        {"userData", R"({"gem": 5, "prevGem": 2147483647})", "SaveUserData.prevGem holds 2147483647"},
        {"userData", R"({"gem": -1})", "SaveUserData.gem holds -1, outside 0 to 999999999"},
        {"level", R"([{"level": 1, "star": 3}, {"level": 131438, "star": 1}])",
         "SaveLevel.level holds 131438"},
        {"level", R"([{"level": 2, "star": 4}])", "SaveLevel.star holds 4, outside 0 to 3"},
        {"item", R"([{"index": 0, "count": -3}])", "SaveItem.count holds -3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Restart();
        platform::PrefStore::SetString(c.name, c.json);
        platform::Log::Capture log;
        Save::LoadData();
        EXPECT_TRUE(log.Contains(c.problem)) << (log.Lines().empty() ? "" : log.Lines().front());
        EXPECT_EQ(Save::UserData().userSave, SaveUserData{});
        EXPECT_TRUE(Save::Level().levels.empty());
        EXPECT_TRUE(Save::Item().itemSaves.empty());
        platform::PrefStore::DeleteKey(c.name);
    }
    // A cloud blob with such a value changes nothing.
    FillAll();
    const Snapshot before = Snapshot::Take();
    Save::UserData().userSave.prevGem = std::numeric_limits<int32_t>::max();
    const std::vector<uint8_t> blob = Save::GetCloudSaveData();
    Save::UserData().userSave = before.userData;
    platform::Log::Capture log;
    EXPECT_FALSE(Save::LoadCloud(blob));
    EXPECT_TRUE(Snapshot::Take() == before);
}

}  // namespace
