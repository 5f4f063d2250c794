#pragma once
// The game's state as one line of JSON, for scripted runs and their tests:
//   scene    the class name of the loaded scene ("SceneIntro", "SceneEmpty", "SceneLobby", ...)
//   fade     the scene change's fade state (NONE, FADE_OUT, FADE_IN)
//   popups   the open popups' class names, bottom to top
//   topPopupState  the top popup's POPUP_ANIMATION_STATE name (OPEN_COMPLETE once its buttons
//            act; a popup without animations counts as OPEN_COMPLETE), null without popups
//   frame    frames run so far
//   ingame   every field of the round state by its name, tile records left out
//   field    every brick (x, y, kind, color, hp, event, lock, open) and tile (x, y, kind) on the field
//   round    turn, score, volley size, launch x, round gems, splash energy, continues used, and
//            whether the round is a replay
//   user     the user save records (SaveUserData and SaveLocalUserData fields in one object)
//   levels   [level, star, state] of every level save record
//   saves    every save holder by its save name, as its preference-store JSON copy holds it
//   timings  milliseconds of the intro's loading step and of the last save (null until measured)
// Enumerations of the round state are written by member name; a match accepts the name or the
// number.
#include <string>
#include <vector>

namespace app::StateDump {

// The whole dump, one line, no trailing newline.
std::string Line();

struct Lookup {
    bool section = false;  // the key starts with a section of the dump
    bool found = false;    // the key names a field
    bool matches = false;  // the field holds one of the values
    std::string current;   // the field's value as JSON text (for messages)
};
// Looks up a dotted key ("ingame.m_state", "levels.0.2", "scene") and compares it with the
// values: text fields by text, numbers by value, true/false by name, enumerations by name or
// number. Only the section the key starts with is built.
Lookup Match(const std::string& key, const std::vector<std::string>& values);

}  // namespace app::StateDump
