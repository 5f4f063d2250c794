#pragma once
// Reading the translation table's text: a JSON array of rows, each with its key ("Item") and one
// text member per language code ("KO", "EN", ...). A row that cannot name a key is skipped and a
// member that is not a text leaves that language empty (both logged); a later row with the same
// key replaces the earlier texts.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "save/LanguageType.h"

namespace TranslateTable {

using LanguageMap = std::unordered_map<std::string, std::string>;

// One map per language of the game (every language present, possibly empty), or nothing when
// the text is not a JSON array (logged as an error naming `name`).
std::optional<std::map<LANGUAGE_TYPE, LanguageMap>> Parse(std::string_view text, std::string_view name);

}  // namespace TranslateTable
