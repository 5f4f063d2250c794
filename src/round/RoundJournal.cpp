/*
 * Records a round as lines of JSON in one live file: Begin writes the header, Shot, Action and
 * Check append records, and End adds the last line, closes the file and moves it into the replay
 * folder, which is then pruned. The one static State ties these calls together, and records are
 * dropped while no file is open. While an observer is set, the header and the records go to it and
 * the files are left alone. A live file still present at a recording Begin is filed as cut off, or
 * set aside when its header cannot be read.
 */
#include "round/RoundJournal.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <system_error>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/JournalFile.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "round/RoundSnapshot.h"
#include "save/EnumNames.h"
#include "tables/Data.h"
#include "tables/IngameData.h"
#include "tables/RuntimeRecords.h"

#ifndef RB_GAME_VERSION
#define RB_GAME_VERSION "0"
#endif

namespace RoundJournal {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

struct State {
    platform::JournalFile file;
    bool open = false;
    Observer observer;       // set while a replay plays
    int32_t playedTurn = 0;  // the turn of the last volley
    fs::path lastReplay;
};

State& S() {
    static State state;
    return state;
}

std::string Hex(uint64_t value) {
    // Sixteen digits and the terminator; the zero padding gives every hash the same length.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// 64-bit FNV-1a: each byte is mixed in before the multiplication. The unsigned char matters, since
// a sign-extended byte above 127 would change the upper bits of the hash.
uint64_t Fnv(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

void Write(const Json& record) {
    State& s = S();
    if (s.observer) {
        s.observer(record);
        return;
    }
    if (s.open) s.file.Append(record.dump());
}

// "20270104-190501-123": sorts in time order.
std::string Stamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Taken from the same reading of the clock as the seconds, so both parts describe one moment.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d-%03d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

// A finished round's file name: "<mode>-<level>-<stamp>-<result>-s<score>.jsonl".
struct ReplayName {
    std::string key;  // mode and level: each key keeps its best
    std::string stamp;
    int64_t score = 0;
    bool finished = false;  // cleared or lost, not cut off
};

// Splits the name at its dashes and accepts exactly seven parts:
// "level-0012-20270104-190501-123-clear-s4500.jsonl" gives key "level-0012", stamp
// "20270104190501123", score 4500 and finished. A result containing a dash or a negative score
// would make an eighth part, and the name would be refused.
std::optional<ReplayName> ParseName(const fs::path& file) {
    if (file.extension() != ".jsonl") return std::nullopt;
    const std::string stem = file.stem().string();
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t dash; (dash = stem.find('-', start)) != std::string::npos; start = dash + 1)
        parts.push_back(stem.substr(start, dash - start));
    parts.push_back(stem.substr(start));
    if (parts.size() != 7 || parts[6].size() < 2 || parts[6][0] != 's') return std::nullopt;
    ReplayName name;
    name.key = parts[0] + "-" + parts[1];
    name.stamp = parts[2] + parts[3] + parts[4];
    name.score = std::strtoll(parts[6].c_str() + 1, nullptr, 10);
    name.finished = parts[5] == "clear" || parts[5] == "lose";
    return name;
}

}  // namespace

// Keeps the newest kKeepLast replays of all keys together, plus the best finished one of each key
// however old it is. Files whose names do not parse are neither counted nor removed.
void KeepReplays(const fs::path& folder) {
    std::error_code ec;
    std::vector<std::pair<fs::path, ReplayName>> all;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (auto name = ParseName(entry.path())) all.emplace_back(entry.path(), *name);
    // The stamps are digits of fixed width, so comparing them as text puts the newest first.
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return a.second.stamp > b.second.stamp; });
    std::map<std::string, size_t> best;
    for (size_t i = 0; i < all.size(); ++i) {
        if (!all[i].second.finished) continue;
        auto [it, fresh] = best.emplace(all[i].second.key, i);
        // Strictly greater, so a tie stays with the newer replay: scores 300, 500, 500 from newest
        // to oldest keep index 1.
        if (!fresh && all[i].second.score > all[it->second].second.score) it->second = i;
    }
    for (size_t i = kKeepLast; i < all.size(); ++i) {
        auto it = best.find(all[i].second.key);
        if (it != best.end() && it->second == i) continue;
        fs::remove(all[i].first, ec);
    }
}

namespace {

// Moves the live journal into replays/ under its round's name.
void MoveToReplays(std::string_view result, int64_t score, const std::string& key) {
    std::error_code ec;
    fs::create_directories(ReplayFolder(), ec);
    const fs::path target = ReplayFolder() / (key + "-" + Stamp() + "-" + std::string(result) + "-s" +
                                              std::to_string(score) + ".jsonl");
    // If the move fails, the journal stays at the live path, lastReplay keeps its old value and
    // nothing is pruned.
    fs::rename(LivePath(), target, ec);
    if (ec) {
        platform::Log::Error("Cannot move the round's journal to " + target.string() + ": " + ec.message());
        return;
    }
    S().lastReplay = target;
    KeepReplays(ReplayFolder());
}

// Level 12 gives "level-0012"; classic rounds all share "classic-0000", so they compete for a
// single best replay.
std::string KeyOf(const Json& header) {
    const bool classic = header.value("mode", "LEVEL") == "CLASSIC";
    char level[16];
    std::snprintf(level, sizeof level, "%04d", classic ? 0 : header.value("level", 0));
    return std::string(classic ? "classic" : "level") + "-" + level;
}

// A journal left by a round that was cut off is kept among the replays, never overwritten.
void KeepUnfinished() {
    std::error_code ec;
    if (!fs::exists(LivePath(), ec)) return;
    platform::JournalLines read = platform::ReadJournalLines(LivePath());
    // Parsing without exceptions turns a damaged first line into a value that is not an object,
    // which the next test catches together with an empty file.
    Json header = read.lines.empty() ? Json() : Json::parse(read.lines.front(), nullptr, false);
    if (!header.is_object() || !header.contains("journal")) {
        SetAside(LivePath(), "no journal header");
        return;
    }
    MoveToReplays("cut", 0, KeyOf(header));
}

}  // namespace

std::string GameVersion() {
    return RB_GAME_VERSION;
}

fs::path LivePath() {
    return platform::DataFolder::Path() / "round-journal.jsonl";
}

fs::path ReplayFolder() {
    return platform::DataFolder::Path() / "replays";
}

// Hashes the text of the tiles, column by column, followed by the field snapshot. Changing the
// order or form of any entry changes the hash of an unchanged map, so it no longer matches hashes
// already written in journals.
std::string MapHash() {
    Json map = Json::array();
    for (const GameLineTileData& column : Data::Ingame().m_arrayLineTiles) {
        Json line = Json::array();
        for (const auto& tile : column.arrayTiles) {
            if (!tile) {
                line.push_back(nullptr);
            } else if (auto* brick = tile->As<BaseBrickData>()) {
                line.push_back(Json::array(
                    {static_cast<int32_t>(brick->type), brick->hp, static_cast<int32_t>(brick->eventType)}));
            } else if (auto* buff = tile->As<GameBuffData>()) {
                line.push_back(static_cast<int32_t>(buff->type));
            } else {
                line.push_back(0);  // a cell of a brick over several
            }
        }
        map.push_back(std::move(line));
    }
    map.push_back(RoundSnapshot::Field());
    return Hex(Fnv(map.dump()));
}

void Begin(int32_t volley) {
    State& s = S();
    const auto& d = Data::Ingame();
    // Set here too, so that a Check before the first shot names the turn the round began on.
    s.playedTurn = d.Turn();
    Json header;
    header["journal"] = kFormat;
    header["game"] = GameVersion();
    header["mode"] = std::string(EnumName(d.mode));
    header["level"] = d.level;
    header["map"] = MapHash();
    header["runSeed"] = platform::Random::RunSeed();
    header["seed"] = d.roundSeed;
    header["classicSeed"] = d.classicSeed;
    const BallData* ball = Data::Ball().GetSelectBall();
    header["skin"] = ball ? ball->index : -1;
    header["balls"] = volley;
    Json items = Json::array();
    for (START_ITEM_TYPE type : d.m_listEnableStartItem) items.push_back(std::string(EnumName(type)));
    header["startItems"] = items;
    header["splash"] = d.splashEnergyCount;
    header["continuesUsed"] = d.continueGemCount;
    header["adsBalls"] = d.enableAddBallWithAds;
    if (s.observer) {
        s.observer(header);
        return;
    }
    // The order matters: the previous journal is closed, then moved out of the live path, and only
    // then is a new one created there.
    s.file.Close();
    s.open = false;
    KeepUnfinished();
    s.open = s.file.Create(LivePath());
    if (s.open) s.file.Append(header.dump());
}

void Shot(platform::Vec3 target, float random90, float random360, bool isUpRandom90) {
    const auto& d = Data::Ingame();
    // Remembered for Check, which may run when Turn() has already moved on.
    S().playedTurn = d.Turn();
    Json r{{"t", d.Turn()},
           {"a", "shot"},
           {"x", target.x},
           {"y", target.y},
           {"r90", random90},
           {"r360", random360},
           {"up", isUpRandom90},
           {"splash", d.enableSplash},
           {"draws", platform::Random::Draws()},
           {"phase", platform::World::Get().fixedStepPhase()}};
    Write(r);
}

void Action(std::string_view name, Json extra) {
    Json r{{"t", Data::Ingame().Turn()}, {"a", std::string(name)}, {"draws", platform::Random::Draws()}};
    // Extra fields follow the common ones; one named "t", "a" or "draws" would replace the common
    // value.
    for (auto& [key, value] : extra.items()) r[key] = value;
    Write(r);
}

void Check() {
    const auto& d = Data::Ingame();
    // "check" is the turn remembered from Begin or Shot, "turn" the current one.
    Write(Json{{"check", S().playedTurn},
               {"turn", d.Turn()},
               {"score", d.score},
               {"field", Hex(RoundSnapshot::FieldHash())}});
}

void End(std::string_view result) {
    State& s = S();
    const auto& d = Data::Ingame();
    const Json r{{"end", std::string(result)}, {"score", d.score}};
    if (s.observer) {
        s.observer(r);
        return;
    }
    // A second End, or one without an open journal, does nothing, so a round is filed once.
    if (!s.open) return;
    s.file.Append(r.dump());
    s.file.Close();
    s.open = false;
    Json header{{"mode", std::string(EnumName(d.mode))}, {"level", d.level}};
    MoveToReplays(result, d.score, KeyOf(header));
}

const fs::path& LastReplay() {
    return S().lastReplay;
}

void SetReplaying(Observer observer) {
    S().observer = std::move(observer);
}

// Recording resumes in the live journal if one was open when the replay began, since observing
// does not close it.
void StopReplaying() {
    S().observer = nullptr;
}

bool IsReplaying() {
    return static_cast<bool>(S().observer);
}

// Appends to the whole name, as in "round-journal.jsonl.bad", which frees the live path. An
// earlier file of that name is replaced, and the log mentions the kept copy only if the rename
// worked.
void SetAside(const fs::path& file, std::string_view reason) {
    fs::path bad = file;
    bad += ".bad";
    std::error_code ec;
    fs::rename(file, bad, ec);
    platform::Log::Error("Round journal " + file.string() + ": " + std::string(reason) +
                         (ec ? "" : "; kept as " + bad.string()));
}

}  // namespace RoundJournal
