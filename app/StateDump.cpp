/*
 * Turns the running game's state into JSON and answers questions about single values in it. A
 * table pairs each section name with a function that builds the section afresh from live data on
 * each request. Line runs the whole table; Match picks one entry by the first part of a key, walks
 * down with Descend and compares with ValueMatches. While a section is built, EnumField notes
 * which enumeration stands behind a key, so that a script may give either a name or a number.
 */
#include "StateDump.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>

#include "SceneState.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "platform/ui/KeyFocus.h"
#include "round/RoundSnapshot.h"
#include "save/RecordJson.h"
#include "save/Save.h"
#include "save/SaveBindings.h"
#include "save/SaveHolders.h"
#include "shell/SceneIntro.h"
#include "tables/IngameData.h"

namespace app::StateDump {
namespace {

using Json = nlohmann::ordered_json;
using EnumNameList = std::span<const std::string_view>;

// Read while the program's statics are made, before main: the nearest this process can see of
// its own start.
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

// One section of the dump and the member names of the enumeration fields written in it, by
// their dotted key.
struct Section {
    Json json;
    // The keys include the section name, as in "ingame.mode", because Match looks them up by the
    // whole key it was given. The spans refer to the static name lists and copy nothing.
    std::map<std::string, EnumNameList> enums;
};

// Writes a value by name and registers the enumeration's names under key, which must be the exact
// path a script would use. A value without a name is written as its number and can then be matched
// as a number.
template <class E>
Json EnumField(Section& s, const std::string& key, E value) {
    s.enums[key] = EnumNameList(EnumNames<E>::names);
    std::string_view name = EnumName(value);
    if (name.empty()) return static_cast<int32_t>(value);
    return std::string(name);
}

Section Ingame() {
    Section s;
    const Data::IngameData& d = Data::Ingame();
    Json& j = s.json;
    const std::string p = "ingame.";
    j["arrayContinueGem"] = d.arrayContinueGem;
    j["level"] = d.level;
    j["mode"] = EnumField(s, p + "mode", d.mode);
    j["turn"] = d.Turn();
    j["m_state"] = EnumField(s, p + "m_state", d.m_state);
    j["round"] = d.round;
    j["random90"] = d.random90;
    j["random360"] = d.random360;
    j["addBallWithBuff"] = d.addBallWithBuff;
    j["enableAddBallWithItem"] = d.enableAddBallWithItem;
    j["enableAddBallWithAds"] = d.enableAddBallWithAds;
    j["score"] = d.score;
    j["secondStarScore"] = d.secondStarScore;
    j["maxStarScore"] = d.maxStarScore;
    j["brickCombo"] = d.brickCombo;
    j["gemCount"] = d.gemCount;
    j["roundGem"] = d.roundGem;
    j["splashEnergyCount"] = d.splashEnergyCount;
    j["prevSplashEnergyCount"] = d.prevSplashEnergyCount;
    j["enableSplash"] = d.enableSplash;
    j["enableGuardBrick"] = d.enableGuardBrick;
    Json startItems = Json::array();
    // Each element gets its own key, such as "ingame.m_listEnableStartItem.0", so a single item
    // can be matched by name or number too.
    for (size_t i = 0; i < d.m_listEnableStartItem.size(); ++i)
        startItems.push_back(
            EnumField(s, p + "m_listEnableStartItem." + std::to_string(i), d.m_listEnableStartItem[i]));
    j["m_listEnableStartItem"] = startItems;
    j["isBombMap"] = d.isBombMap;
    j["mapX"] = d.mapX;
    j["mapY"] = d.mapY;
    j["isFirstClearMap"] = d.isFirstClearMap;
    j["isEnableContinueAds"] = d.isEnableContinueAds;
    j["continueGemCount"] = d.continueGemCount;
    if (d.freeItemInfo) {
        Json free = Json::object();
        free["type"] = EnumField(s, p + "freeItemInfo.type", d.freeItemInfo->type);
        free["state"] = EnumField(s, p + "freeItemInfo.state", d.freeItemInfo->state);
        free["count"] = d.freeItemInfo->count;
        j["freeItemInfo"] = free;
    } else {
        // The field stays present as null, so a script can wait for null. A key below it, such as
        // "ingame.freeItemInfo.type", is then not found.
        j["freeItemInfo"] = nullptr;
    }
    return s;
}

Section User() {
    Section s;
    s.json = Save::detail::RecordToJson(Save::UserData().userSave);
    const Json local = Save::detail::RecordToJson(Save::UserData().localUserData);
    // Where both records have a key of the same name, the local value wins because it is written
    // second. The local object is a named variable because items() only refers to it.
    for (const auto& [key, value] : local.items()) s.json[key] = value;
    s.json["classicBest"] = Save::Classic().saveClassic.bestTurn;
    s.json["classicBestScore"] = Save::Classic().saveClassic.bestScore;
    return s;
}

Section Levels() {
    Section s;
    s.json = Json::array();
    // The index in a key is the position in this list, not the level number: "levels.0.2" is the
    // state of the first record. That state is a plain number with no names registered, so it
    // matches by number only.
    for (const SaveLevel& l : Save::Level().levels)
        s.json.push_back(Json::array({l.level, l.star, static_cast<int32_t>(l.state)}));
    return s;
}

Section Saves() {
    Section s;
    s.json = Json::object();
    // The last argument of parse turns exceptions off, so text that is not valid JSON gives a
    // discarded value and the other holders are still written.
    for (const auto& binding : Save::detail::Bindings())
        s.json[std::string(binding.name)] = Json::parse(binding.toJson(), nullptr, false);
    return s;
}

Json Milliseconds(std::optional<double> ms) {
    if (!ms) return nullptr;
    // Keeps two decimals: 12.3456 becomes 1234.56, rounds to 1235 and is written as 12.35.
    return std::round(*ms * 100.0) / 100.0;
}

Section Timings() {
    Section s;
    s.json["introLoad"] = Milliseconds(SceneIntro::LoadingMilliseconds());
    s.json["lastSave"] = Milliseconds(Save::LastSaveMilliseconds());
    // Since the process started: a dump once the lobby takes input gives the start-up time.
    s.json["sinceStart"] = Milliseconds(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart).count());
    return s;
}

Section Popups() {
    Section s;
    // Made an array first, so that the section is [] and not null when no popup is open.
    s.json = Json::array();
    for (const std::string& name : SceneState::OpenPopupNames()) s.json.push_back(name);
    return s;
}

Section TopPopupState() {
    std::string state = SceneState::TopPopupStateName();
    return Section{state.empty() ? Json(nullptr) : Json(state), {}};
}

// Every section in dump order, built on request.
struct SectionMaker {
    std::string_view name;
    Section (*make)();
};
// ordered_json keeps the order of insertion, so the dump follows the order of these rows. A name
// must not contain a dot, since Match cuts the key at the first one.
const SectionMaker kSections[] = {
    {"scene",
     [] {
         return Section{SceneState::CurrentSceneName(), {}};
     }},
    {"fade",
     [] {
         return Section{SceneState::FadeStateName(), {}};
     }},
    {"popups", Popups},
    {"topPopupState", TopPopupState},
    {"focus",
     [] {
         platform::Node* focused = platform::ui::KeyFocus::Focused();
         return Section{focused ? Json(focused->name()) : Json(nullptr), {}};
     }},
    {"frame",
     [] {
         return Section{platform::World::Get().clock().frameCount, {}};
     }},
    {"ingame", Ingame},
    {"field",
     [] {
         return Section{RoundSnapshot::Field(), {}};
     }},
    {"round",
     [] {
         return Section{RoundSnapshot::Round(), {}};
     }},
    {"user", User},
    {"levels", Levels},
    {"saves", Saves},
    {"timings", Timings},
};

// The JSON value at the rest of a dotted key, or nullptr.
const Json* Descend(const Json& root, std::string_view rest) {
    // The result points into root and is good only as long as root is. When rest is empty the loop
    // is skipped and the section itself is returned, as for the key "scene".
    const Json* at = &root;
    while (!rest.empty()) {
        // For "0.2" the first pass takes "0" and leaves "2"; the second finds no dot, takes "2"
        // and ends the loop.
        size_t dot = rest.find('.');
        std::string_view part = rest.substr(0, dot);
        rest = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
        if (at->is_object()) {
            auto it = at->find(std::string(part));
            if (it == at->end()) return nullptr;
            at = &*it;
        } else if (at->is_array()) {
            size_t index = 0;
            auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
            // The whole part must be a number inside the array: "2x" stops short of its end and is
            // refused, and so is an index equal to the size.
            if (ec != std::errc() || ptr != part.data() + part.size() || index >= at->size()) return nullptr;
            at = &(*at)[index];
        } else {
            return nullptr;
        }
    }
    return at;
}

// The JSON type of the field decides how the text in value is read. names is null unless EnumField
// registered the key.
bool ValueMatches(const Json& field, const std::string& value, const EnumNameList* names) {
    if (field.is_string()) {
        const auto& text = field.get_ref<const std::string&>();
        if (text == value) return true;
        // An enumeration written by name also matches its number.
        int32_t number = -1;
        auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The number is an index into the name list: "3" matches when entry 3 is the text in the
        // field. The range is tested first, so a negative or too large number is not used as an
        // index.
        return names && ec == std::errc() && ptr == value.data() + value.size() && number >= 0 &&
               static_cast<size_t>(number) < names->size() && (*names)[static_cast<size_t>(number)] == text;
    }
    if (field.is_boolean()) return value == (field.get<bool>() ? "true" : "false");
    if (field.is_null()) return value == "null";
    if (field.is_number()) {
        // Compared as doubles, so "3" and "3.0" both match 3. Characters left over after the
        // number make it a mismatch.
        double number = 0;
        auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        return ec == std::errc() && ptr == value.data() + value.size() && number == field.get<double>();
    }
    // Arrays and objects are compared as compact text, so the value needs the form [1,3,2] with no
    // spaces after the commas.
    return field.dump() == value;
}

}  // namespace

std::string Line() {
    Json all = Json::object();
    for (const auto& section : kSections) all[std::string(section.name)] = section.make().json;
    // An indent of -1 keeps everything on one line, and the replace handler substitutes invalid
    // UTF-8 where the default would throw.
    return all.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Lookup Match(const std::string& key, const std::vector<std::string>& values) {
    Lookup result;
    std::string_view head = std::string_view(key).substr(0, key.find('.'));
    for (const auto& section : kSections) {
        if (section.name != head) continue;
        result.section = true;
        // Kept in a local variable because field points into its JSON.
        Section s = section.make();
        std::string_view rest = head.size() < key.size() ? std::string_view(key).substr(head.size() + 1) : "";
        const Json* field = Descend(s.json, rest);
        // Returns with section true and found false. The script runner goes on waiting in that
        // case, but gives up at once when section is false.
        if (!field) return result;
        result.found = true;
        result.current = field->dump(-1, ' ', false, Json::error_handler_t::replace);
        auto names = s.enums.find(key);
        // One fitting value is enough; with an empty list matches stays false.
        for (const std::string& v : values)
            if (ValueMatches(*field, v, names == s.enums.end() ? nullptr : &names->second))
                result.matches = true;
        return result;
    }
    return result;
}

}  // namespace app::StateDump
