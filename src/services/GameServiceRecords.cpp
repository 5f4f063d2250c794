/*
 * Holds best scores and unlock times in two maps and mirrors them to one JSON file. Load replaces
 * both maps; ReportScore and Unlock change a map and then have Save rewrite the whole file. Load
 * must therefore come before the first report, or the stored entries would be replaced by just the
 * new ones.
 */
#include "services/GameServiceRecords.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace services {
namespace {

using Json = nlohmann::json;

std::filesystem::path FilePath() {
    return platform::DataFolder::Path() / GameServiceRecords::kFileName;
}

// A missing, non-text or unparsable time becomes a default DateTime, so a bad time alone does not
// reject the file.
DateTime TimeOf(const Json& entry) {
    auto it = entry.find("time");
    if (it == entry.end() || !it->is_string()) return {};
    return ParseIsoString(it->get<std::string>()).value_or(DateTime{});
}

}  // namespace

void GameServiceRecords::Load() {
    m_scores.clear();
    m_achievements.clear();
    const auto file = FilePath();
    const auto text = platform::DataFolder::ReadFile(file);
    if (!text) return;  // nothing reported yet
    try {
        const Json root = Json::parse(*text);
        if (!root.is_object()) throw std::runtime_error("the file must hold one object");
        if (auto boards = root.find("leaderboards"); boards != root.end()) {
            for (const auto& [id, entry] : boards->items()) {
                // A score of 12 passes, while 12.5 or "12" in quotes throws and rejects the whole
                // file.
                if (!entry.is_object() || !entry.contains("score") || !entry["score"].is_number_integer())
                    throw std::runtime_error("leaderboard \"" + id + "\" has no whole-number score");
                m_scores[id] = Score{entry["score"].get<int64_t>(), TimeOf(entry)};
            }
        }
        if (auto unlocked = root.find("achievements"); unlocked != root.end()) {
            for (const auto& [id, entry] : unlocked->items()) {
                if (!entry.is_object())
                    throw std::runtime_error("achievement \"" + id + "\" is not an object");
                m_achievements[id] = TimeOf(entry);
            }
        }
    } catch (const std::exception& e) {
        // Entries read before the exception are dropped as well, so a half-read file leaves no
        // partial records.
        m_scores.clear();
        m_achievements.clear();
        auto aside = file;
        aside += ".bad";
        std::error_code error;
        // This overload reports failure through the error code instead of throwing, and the log
        // then leaves out the note about the kept file.
        std::filesystem::rename(file, aside, error);
        platform::Log::Error(
            file.string() + ": " + e.what() + "; the records start empty" +
            (error ? std::string() : " (the file was kept as " + aside.filename().string() + ")"));
    }
}

bool GameServiceRecords::ReportScore(const std::string& leaderboardId, int64_t score, const DateTime& time) {
    auto it = m_scores.find(leaderboardId);
    // A tie changes nothing: with 7 stored, another 7 keeps the earlier time and skips the write,
    // while 8 replaces it. The first score of a board is stored whatever its value.
    if (it != m_scores.end() && it->second.score >= score) return false;
    m_scores[leaderboardId] = Score{score, time};
    Save();
    return true;
}

bool GameServiceRecords::Unlock(const std::string& achievementId, const DateTime& time) {
    if (achievementId.empty() || IsUnlocked(achievementId)) return false;
    m_achievements[achievementId] = time;
    Save();
    return true;
}

bool GameServiceRecords::Save() const {
    Json root = Json::object();
    Json boards = Json::object();
    for (const auto& [id, score] : m_scores)
        boards[id] = {{"score", score.score}, {"time", ToIsoString(score.time)}};
    Json unlocked = Json::object();
    // The braced name/value pair becomes a JSON object, the shape Load demands for each entry.
    for (const auto& [id, time] : m_achievements) unlocked[id] = {{"time", ToIsoString(time)}};
    root["leaderboards"] = std::move(boards);
    root["achievements"] = std::move(unlocked);
    return platform::DataFolder::WriteFileAtomic(FilePath(), root.dump(1));
}

}  // namespace services
