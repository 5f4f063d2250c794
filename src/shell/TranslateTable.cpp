#include "shell/TranslateTable.h"

#include <array>
#include <utility>

#include "platform/Log.h"
#include "tables/TableJson.h"

namespace TranslateTable {
namespace {

// The members of a translation row that hold texts, with the language of each.
constexpr std::array<std::pair<const char*, LANGUAGE_TYPE>, 16> kLanguageMembers{{
    {"KO", LANGUAGE_TYPE::KO},
    {"EN", LANGUAGE_TYPE::EN},
    {"TC", LANGUAGE_TYPE::TC},
    {"SC", LANGUAGE_TYPE::SC},
    {"JA", LANGUAGE_TYPE::JA},
    {"DE", LANGUAGE_TYPE::DE},
    {"ES", LANGUAGE_TYPE::ES},
    {"FR", LANGUAGE_TYPE::FR},
    {"RU", LANGUAGE_TYPE::RU},
    {"ID", LANGUAGE_TYPE::ID},
    {"AR", LANGUAGE_TYPE::AR},
    {"MS", LANGUAGE_TYPE::MS},
    {"TH", LANGUAGE_TYPE::TH},
    {"PT", LANGUAGE_TYPE::PT},
    {"TR", LANGUAGE_TYPE::TR},
    {"IT", LANGUAGE_TYPE::IT},
}};

// One row of the table: the key and its text per language. A member the row lacks (or holds
// something that is not a text, which is logged) leaves that language with an empty text.
struct TableLanguageData {
    std::string Item;
    std::array<std::string, 16> texts;  // in the order of kLanguageMembers
};

std::string RowName(std::string_view table, size_t index) {
    return std::string(table) + ": row " + std::to_string(index);
}

// The row, or nothing when it cannot name a key (logged).
std::optional<TableLanguageData> ReadRow(const TableJson::Json& object, size_t index,
                                         std::string_view table) {
    if (!object.is_object()) {
        platform::Log::Warning(RowName(table, index) + " is not an object; skipped");
        return std::nullopt;
    }
    TableLanguageData row;
    try {
        TableJson::Read(object, "Item", row.Item);
    } catch (const TableJson::Error& e) {
        platform::Log::Warning(RowName(table, index) + ": " + e.what() + "; skipped");
        return std::nullopt;
    }
    if (row.Item.empty()) {
        platform::Log::Warning(RowName(table, index) + " has no key (\"Item\"); skipped");
        return std::nullopt;
    }
    for (size_t i = 0; i < kLanguageMembers.size(); ++i) {
        try {
            TableJson::Read(object, kLanguageMembers[i].first, row.texts[i]);
        } catch (const TableJson::Error& e) {
            platform::Log::Warning(RowName(table, index) + " (" + row.Item + "): " + e.what() +
                                   "; that language shows an empty text");
        }
    }
    return row;
}

}  // namespace

std::optional<std::map<LANGUAGE_TYPE, LanguageMap>> Parse(std::string_view text, std::string_view name) {
    TableJson::Json parsed;
    try {
        parsed = TableJson::Json::parse(text);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string(name) + ": " + e.what() + "; every text shows its key");
        return std::nullopt;
    }
    if (!parsed.is_array()) {
        platform::Log::Error(std::string(name) + ": not a JSON array; every text shows its key");
        return std::nullopt;
    }
    std::map<LANGUAGE_TYPE, LanguageMap> maps;
    for (int32_t i = 0; i < static_cast<int32_t>(LANGUAGE_TYPE::MAX); ++i)
        maps[static_cast<LANGUAGE_TYPE>(i)] = {};
    for (size_t index = 0; index < parsed.size(); ++index) {
        std::optional<TableLanguageData> row = ReadRow(parsed[index], index, name);
        if (!row) continue;
        for (size_t i = 0; i < kLanguageMembers.size(); ++i)
            maps[kLanguageMembers[i].second][row->Item] = std::move(row->texts[i]);
    }
    return maps;
}

}  // namespace TranslateTable
