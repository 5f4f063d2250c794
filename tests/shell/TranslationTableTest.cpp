// The translation table and the consent texts as the player meets them: every key a screen, a data
// table or a desktop screen looks up has a text in each of the sixteen languages, the text keeps the
// format placeholders of its English text, is written in the script of its language, and every
// character of it is drawn by the font chain its language uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/FontRegistry.h"
#include "platform/Resources.h"
#include "platform/TextRuns.h"

namespace {

using json = nlohmann::json;
using platform::TextRuns::Script;

// In the order of the table's members.
constexpr std::array<const char*, 16> kLanguages = {"KO", "EN", "TC", "SC", "JA", "DE", "ES", "FR",
                                                    "RU", "ID", "AR", "MS", "TH", "PT", "TR", "IT"};

// The NormalNN keys the game's screens look up (docs/text-keys.md says where each is shown).
std::vector<std::string> ScreenKeys() {
    const int numbers[] = {2,   3,   4,   5,   6,   7,   9,   11,  12,  13,  19,  20,  22,  23,  24,
                           25,  26,  28,  31,  42,  54,  56,  57,  58,  66,  67,  68,  69,  70,  71,
                           72,  73,  75,  77,  79,  80,  83,  84,  85,  87,  88,  89,  90,  91,  92,
                           93,  94,  95,  96,  97,  98,  99,  105, 113, 117, 118, 120, 121, 130, 131,
                           132, 140, 146, 149, 153, 154, 156, 159, 160, 162, 163, 168, 177, 178, 188,
                           189, 191, 196, 242, 249, 250, 251, 301, 302, 303, 305};
    std::vector<std::string> keys;
    for (int n : numbers) {
        char key[16];
        std::snprintf(key, sizeof key, "Normal%02d", n);
        keys.emplace_back(key);
    }
    return keys;
}

std::string ReadRepoFile(const std::string& relative) {
    std::ifstream in(std::filesystem::path(RB_TEST_FIXTURES).parent_path().parent_path() / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The keys a key doc lists: table cells that hold nothing but a backticked key.
std::set<std::string> DocumentedKeys(const std::string& doc, const std::regex& keyPattern) {
    std::set<std::string> keys;
    static const std::regex cell(R"(\|\s*`([A-Za-z0-9_]+)`\s*(?=\|))");
    for (auto it = std::sregex_iterator(doc.begin(), doc.end(), cell); it != std::sregex_iterator(); ++it) {
        std::string key = (*it)[1];
        if (std::regex_match(key, keyPattern)) keys.insert(key);
    }
    return keys;
}

// key -> language -> text; the problems of the file's shape are collected, not thrown.
struct Table {
    std::map<std::string, std::map<std::string, std::string>> texts;
    std::vector<std::string> problems;
};

Table LoadTable() {
    Table table;
    auto text = platform::Resources::LoadText("Table/translate");
    if (!text) {
        table.problems.push_back("Table/translate is missing");
        return table;
    }
    json rows = json::parse(*text, nullptr, false);
    if (!rows.is_array()) {
        table.problems.push_back("Table/translate is not a JSON array");
        return table;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const json& row = rows[i];
        std::string where = "row " + std::to_string(i);
        if (!row.is_object() || !row.contains("Item") || !row["Item"].is_string()) {
            table.problems.push_back(where + " has no key");
            continue;
        }
        std::string key = row["Item"];
        where += " (" + key + ")";
        if (table.texts.count(key)) table.problems.push_back(where + ": the key is used twice");
        auto& texts = table.texts[key];
        for (const auto& [member, value] : row.items()) {
            bool known = member == "Item" ||
                         std::find(kLanguages.begin(), kLanguages.end(), member) != kLanguages.end();
            if (!known) table.problems.push_back(where + ": unknown member " + member);
        }
        for (const char* lang : kLanguages) {
            if (!row.contains(lang) || !row[lang].is_string()) {
                table.problems.push_back(where + ": no " + lang + " text");
                continue;
            }
            std::string value = row[lang];
            std::u32string chars = platform::TextRuns::DecodeUtf8(value);
            auto blank = [](char32_t c) {
                return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == 0xA0;
            };
            if (chars.empty()) {
                table.problems.push_back(where + ": empty " + lang + " text");
            } else if (blank(chars.front()) || blank(chars.back())) {
                table.problems.push_back(where + ": " + lang + " text starts or ends with a space");
            }
            texts[lang] = value;
        }
    }
    return table;
}

const Table& SharedTable() {
    static const Table table = LoadTable();
    return table;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

std::string CodePoints(const std::u32string& chars) {
    std::string out;
    for (char32_t c : chars) {
        char buf[16];
        std::snprintf(buf, sizeof buf, " U+%04X", static_cast<unsigned>(c));
        out += buf;
    }
    return out;
}

TEST(TranslationTable, EveryRowHasOneKeyAndATextInEachLanguage) {
    const Table& table = SharedTable();
    EXPECT_TRUE(table.problems.empty()) << Join(table.problems);
    EXPECT_FALSE(table.texts.empty());
}

TEST(TranslationTable, EveryKeyInUseHasARowAndEveryRowIsAKeyInUse) {
    const Table& table = SharedTable();
    std::string textDoc = ReadRepoFile("docs/text-keys.md");
    std::string tableDoc = ReadRepoFile("docs/table-keys.md");
    ASSERT_FALSE(textDoc.empty()) << "docs/text-keys.md";
    ASSERT_FALSE(tableDoc.empty()) << "docs/table-keys.md";

    std::set<std::string> documentedScreenKeys = DocumentedKeys(textDoc, std::regex("Normal[0-9]+"));
    std::set<std::string> riffKeys = DocumentedKeys(textDoc, std::regex("Riff[0-9]{2}"));
    const std::set<std::string> classicKeys = DocumentedKeys(textDoc, std::regex("Classic[0-9]{2}"));
    EXPECT_FALSE(classicKeys.empty());
    riffKeys.insert(classicKeys.begin(), classicKeys.end());
    std::set<std::string> tableKeys = DocumentedKeys(tableDoc, std::regex("[a-z0-9]+_[a-z0-9_]+"));
    EXPECT_FALSE(riffKeys.empty());
    EXPECT_FALSE(tableKeys.empty());

    std::set<std::string> inUse(riffKeys.begin(), riffKeys.end());
    inUse.insert(tableKeys.begin(), tableKeys.end());
    for (const auto& key : ScreenKeys()) {
        inUse.insert(key);
        EXPECT_TRUE(documentedScreenKeys.count(key)) << key << " is not described in docs/text-keys.md";
    }
    for (const auto& key : documentedScreenKeys) {
        EXPECT_TRUE(inUse.count(key)) << "docs/text-keys.md describes " << key << ", which no screen uses";
    }
    for (const auto& key : inUse) {
        EXPECT_TRUE(table.texts.count(key)) << key << " has no row in the translation table";
    }
    // A row nobody looks up is usually a misspelt key.
    for (const auto& [key, texts] : table.texts) {
        EXPECT_TRUE(inUse.count(key)) << "row " << key << " is not a key of the screens or the tables";
    }
}

// The format placeholders of a text, "{0}", "{1:D2}", ..., in order; a brace outside a
// placeholder is reported as "stray".
std::multiset<std::string> Placeholders(const std::string& text) {
    std::multiset<std::string> found;
    static const std::regex placeholder(R"(\{[0-9]+(:[^{}]*)?\})");
    std::string rest = std::regex_replace(text, placeholder, "");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it)
        found.insert(it->str());
    if (rest.find_first_of("{}") != std::string::npos) found.insert("stray");
    return found;
}

TEST(TranslationTable, EveryLanguageKeepsThePlaceholdersOfTheEnglishText) {
    for (const auto& [key, texts] : SharedTable().texts) {
        auto english = texts.find("EN");
        if (english == texts.end()) continue;
        std::multiset<std::string> expected = Placeholders(english->second);
        EXPECT_FALSE(expected.count("stray")) << key << " EN: " << english->second;
        for (const auto& [lang, text] : texts) {
            EXPECT_EQ(Placeholders(text), expected)
                << key << " " << lang << ": \"" << text << "\" against \"" << english->second << "\"";
        }
    }
}

// French sets a no-break space (U+00A0, or the narrow U+202F) between a word and "!", "?", ":"
// and ";"; a plain space lets the mark start a line of its own.
TEST(TranslationTable, FrenchPutsANoBreakSpaceBeforeTwoPartPunctuation) {
    static const std::regex placeholder(R"(\{[0-9]+(:[^{}]*)?\})");
    for (const auto& [key, texts] : SharedTable().texts) {
        auto french = texts.find("FR");
        if (french == texts.end()) continue;
        std::u32string chars =
            platform::TextRuns::DecodeUtf8(std::regex_replace(french->second, placeholder, "{}"));
        for (size_t i = 0; i < chars.size(); ++i) {
            char32_t c = chars[i];
            if (c != U'!' && c != U'?' && c != U':' && c != U';') continue;
            char32_t before = i > 0 ? chars[i - 1] : U' ';
            bool joined = before == 0xA0 || before == 0x202F || before == U'!' || before == U'?';
            EXPECT_TRUE(joined) << key << " FR: \"" << french->second << "\" at mark " << i;
        }
    }
}

// docs/text-keys.md lists keys that name one thing: "the same text" or "a part of the text".
TEST(TranslationTable, KeysThatNameOneThingUseOneNameInEachLanguage) {
    std::string doc = ReadRepoFile("docs/text-keys.md");
    static const std::regex row(
        R"(\|\s*`([A-Za-z0-9_]+)`\s*\|\s*`([A-Za-z0-9_]+)`\s*\|\s*(the same text|a part of the text))");
    int rows = 0;
    const auto& texts = SharedTable().texts;
    for (auto it = std::sregex_iterator(doc.begin(), doc.end(), row); it != std::sregex_iterator(); ++it) {
        ++rows;
        std::string name = (*it)[1], other = (*it)[2];
        bool same = (*it)[3] == "the same text";
        ASSERT_TRUE(texts.count(name) && texts.count(other)) << name << " / " << other;
        for (const char* lang : kLanguages) {
            const std::string& a = texts.at(name).at(lang);
            const std::string& b = texts.at(other).at(lang);
            if (same)
                EXPECT_EQ(a, b) << name << " and " << other << " in " << lang;
            else
                EXPECT_NE(b.find(a), std::string::npos)
                    << other << " in " << lang << " (\"" << b << "\") does not hold " << name << " (\"" << a
                    << "\")";
        }
    }
    EXPECT_GE(rows, 2) << "docs/text-keys.md lost its table of keys that name one thing";
}

// The script a language is written in; Common for the Latin-script languages, which must simply
// not contain letters of another script.
Script ScriptOfLanguage(const std::string& lang) {
    if (lang == "KO") return Script::Hangul;
    if (lang == "JA" || lang == "SC" || lang == "TC") return Script::Han;  // kana count as Han here
    if (lang == "RU") return Script::Cyrillic;
    if (lang == "TH") return Script::Thai;
    if (lang == "AR") return Script::Arabic;
    return Script::Latin;
}

TEST(TranslationTable, TextsAreWrittenInTheScriptOfTheirLanguage) {
    for (const auto& [key, texts] : SharedTable().texts) {
        for (const auto& [lang, text] : texts) {
            // "OK" is written in Latin letters in every language's interface.
            if (text == "OK") continue;
            Script own = ScriptOfLanguage(lang);
            std::set<Script> letters;
            for (char32_t c : platform::TextRuns::DecodeUtf8(text)) {
                Script s = platform::TextRuns::ScriptOf(c);
                if (s != Script::Common) letters.insert(s);
            }
            if (letters.empty()) continue;  // digits and placeholders only
            if (own == Script::Latin) {
                EXPECT_EQ(letters, std::set<Script>{Script::Latin}) << key << " " << lang << ": " << text;
            } else {
                EXPECT_TRUE(letters.count(own))
                    << key << " " << lang << " has no letter of its script: " << text;
                // Beside its own script a text may hold Latin names and symbols ("Riffbreak", "x5").
                letters.erase(own);
                letters.erase(Script::Latin);
                EXPECT_TRUE(letters.empty()) << key << " " << lang << " mixes scripts: " << text;
            }
        }
    }
}

// The region of the shared CJK ideographs the game picks for an interface language.
platform::Fonts::CjkRegion RegionOf(const std::string& lang) {
    using platform::Fonts::CjkRegion;
    if (lang == "JA") return CjkRegion::Japanese;
    if (lang == "SC") return CjkRegion::SimplifiedChinese;
    if (lang == "TC") return CjkRegion::TraditionalChinese;
    return CjkRegion::Korean;
}

TEST(TranslationTable, TheFontChainOfEachLanguageDrawsEveryCharacter) {
    for (const char* lang : kLanguages) {
        platform::Fonts::SetCjkRegion(RegionOf(lang));
        // Thai texts are switched to the Thai font; every other language keeps the default one.
        std::string_view font =
            std::string(lang) == "TH" ? platform::Fonts::kThaiFont : platform::Fonts::kDefaultFont;
        for (const auto& [key, texts] : SharedTable().texts) {
            auto text = texts.find(lang);
            if (text == texts.end()) continue;
            std::u32string missing;
            EXPECT_TRUE(platform::Fonts::ProvidesAll(font, text->second, &missing))
                << key << " " << lang << " (font " << font << ") lacks" << CodePoints(missing);
        }
    }
    platform::Fonts::Reset();
}

TEST(ConsentTexts, AreKoreanPlainTextsTheDefaultFontDraws) {
    platform::Fonts::SetCjkRegion(platform::Fonts::CjkRegion::Korean);
    for (const char* name : {"Table/term_KR", "Table/personal_KR"}) {
        auto text = platform::Resources::LoadText(name);
        ASSERT_TRUE(text) << name << " is missing";
        std::u32string chars = platform::TextRuns::DecodeUtf8(*text);
        EXPECT_EQ(chars.find(U'\uFFFD'), std::u32string::npos) << name << " is not valid UTF-8";
        size_t hangul = std::count_if(chars.begin(), chars.end(), [](char32_t c) {
            return platform::TextRuns::ScriptOf(c) == Script::Hangul;
        });
        size_t latin = std::count_if(chars.begin(), chars.end(), [](char32_t c) {
            return platform::TextRuns::ScriptOf(c) == Script::Latin;
        });
        EXPECT_GT(hangul, 300u) << name << " is too short to tell the player anything";
        EXPECT_GT(hangul, latin * 10) << name << " is not written in Korean";
        std::u32string missing;
        EXPECT_TRUE(platform::Fonts::ProvidesAll(platform::Fonts::kDefaultFont, *text, &missing))
            << name << " lacks" << CodePoints(missing);
    }
    platform::Fonts::Reset();
}

}  // namespace
