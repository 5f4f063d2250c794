/*
 * Builds resource paths from enum values and indices, then loads sprites from them. The path
 * functions only assemble strings and can be used without loading; the loading functions hand
 * their path to Load. Most numbers in the paths come straight from enum values, so reordering an
 * enum changes which picture a value gets.
 */
#include "shell/SpriteManager.h"

#include <cstdio>

#include "platform/Sprite.h"

namespace SpriteManager {
namespace {

// At least two digits, as "{0:D2}" writes them (a negative number keeps its sign: -01).
std::string D2(int32_t value) {
    char buffer[16];
    // The width in %02d counts the sign, so -1 would print as "-1"; writing the minus separately
    // gives "-01". 7 becomes "07" and 123 stays "123".
    std::snprintf(buffer, sizeof buffer, value < 0 ? "-%02d" : "%02d", value < 0 ? -value : value);
    return buffer;
}

int32_t Value(auto e) {
    return static_cast<int32_t>(e);
}

// Groups the bomb kinds for GetBrickEventPath, where they share one picture.
bool IsBombEvent(BRICK_EVENT_TYPE type) {
    using enum BRICK_EVENT_TYPE;
    return type == bomb || type == bomb_left_right || type == bomb_up_down || type == bomb_4direction ||
           type == bomb_x;
}

bool IsAddBall(BUFF_TYPE type) {
    using enum BUFF_TYPE;
    return type == ADD_BALL_1 || type == ADD_BALL_2 || type == ADD_BALL_3 || type == ADD_BALL_4 ||
           type == ADD_BALL_5;
}

SpritePtr Load(const std::string& path) {
    // Stops "no picture" values here, before the platform loader is asked for an empty name.
    if (path.empty()) return nullptr;
    return platform::Sprite::Load(path);
}

}  // namespace

std::string GetBrickPath(BRICK_SHAPE shape, BRICK_COLOR_TYPE color) {
    switch (shape) {
        case BRICK_SHAPE::unbreakable:
            return "block/Unbreakable";
        case BRICK_SHAPE::transparency:
            return "block/Transparancy";
        case BRICK_SHAPE::bomb:
            return "block/Dynamite";
        default:
            break;
    }
    // Colour comes first in the name and neither number is padded: colour value 4 with shape value
    // 2 gives "block/brick_5_3".
    int32_t number = shape == BRICK_SHAPE::open_and_close ? 1 : Value(shape) + 1;
    return "block/brick_" + std::to_string(Value(color) + 1) + "_" + std::to_string(number);
}

std::string GetSplashPath(BRICK_SHAPE shape) {
    // Unlike in GetBrickPath, transparency and bomb have no special case here and take the
    // numbered name.
    if (shape == BRICK_SHAPE::unbreakable) return "";
    int32_t number = shape == BRICK_SHAPE::open_and_close ? 1 : Value(shape) + 1;
    return "block/SkillEffect" + D2(number);
}

std::string GetBuffPath(BUFF_TYPE type) {
    if (type == BUFF_TYPE::NONE) return "";
    return "buffbrick/buff_" + D2(Value(type) + 1);
}

std::string GetBrickEventPath(BRICK_EVENT_TYPE type) {
    if (type == BRICK_EVENT_TYPE::NONE) return "";
    return "eventbrick/event_" + D2(IsBombEvent(type) ? 1 : Value(type) + 1);
}

std::string GetReadyBuffPath(BUFF_TYPE type) {
    if (type == BUFF_TYPE::NONE) return "";
    // No + 1 here, unlike GetBuffPath: a value of 7 outside the add-ball group gives
    // "ready/buff_07" but "buffbrick/buff_08".
    return "ready/buff_" + D2(IsAddBall(type) ? 0 : Value(type));
}

std::string GetReadyEventBrickPath(BRICK_EVENT_TYPE type) {
    if (type == BRICK_EVENT_TYPE::NONE) return "";
    // Bomb events are not merged here, so each keeps the number of its own value.
    return "ready/event_" + D2(Value(type));
}

std::string GetItemPath(ITEM_TYPE type) {
    return "item/item_icon_" + D2(Value(type) + 1);
}

std::string GetStartItemPath(int32_t index) {
    return "item/starItem_icon_" + D2(index + 1);
}

std::string GetBallIconPath(int32_t index) {
    // The index is used unshifted, so 0 gives "balls/ball_00", while start item 0 gives
    // "item/starItem_icon_01".
    return "balls/ball_" + D2(index);
}

std::string GetCoinIconPath(int32_t index) {
    return "gems/gem" + std::to_string(index);
}

std::string GetMusicIconPath(int32_t index, bool isOpen) {
    return "music/guitar" + std::to_string(index) + (isOpen ? "" : "_black");
}

std::string GetFlagPath(std::string_view code) {
    if (code.empty()) return "";
    std::string upper;
    for (char c : code) {
        // Plain ASCII arithmetic, so the result does not depend on the locale: "kr" becomes "KR".
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // One bad character rejects the whole code rather than being skipped: "K-R" gives "", not
        // "KR".
        if (c < 'A' || c > 'Z') return "";
        upper += c;
    }
    return "flag/" + upper;
}

std::string GetHelpIconPath(int32_t index) {
    return "help/" + D2(index);
}

SpritePtr GetBrick(BRICK_SHAPE shape, BRICK_COLOR_TYPE color) {
    return Load(GetBrickPath(shape, color));
}
SpritePtr GetSplash(BRICK_SHAPE shape) {
    return Load(GetSplashPath(shape));
}
SpritePtr GetBuff(BUFF_TYPE type) {
    return Load(GetBuffPath(type));
}
SpritePtr GetBrickEvent(BRICK_EVENT_TYPE type) {
    return Load(GetBrickEventPath(type));
}
SpritePtr GetReadyBuff(BUFF_TYPE type) {
    return Load(GetReadyBuffPath(type));
}
SpritePtr GetReadyEventBrick(BRICK_EVENT_TYPE type) {
    return Load(GetReadyEventBrickPath(type));
}
SpritePtr GetItem(ITEM_TYPE type) {
    return Load(GetItemPath(type));
}
SpritePtr GetStartItem(int32_t index) {
    return Load(GetStartItemPath(index));
}
SpritePtr GetStartItem_2(START_ITEM_TYPE type) {
    // The enum value serves as the zero-based index, so the order of START_ITEM_TYPE must match
    // the icon numbering.
    return GetStartItem(Value(type));
}
SpritePtr GetBallIcon(int32_t index) {
    return Load(GetBallIconPath(index));
}
SpritePtr GetCoinIcon(int32_t index) {
    return Load(GetCoinIconPath(index));
}
SpritePtr GetMusicIcon(int32_t index, bool isOpen) {
    return Load(GetMusicIconPath(index, isOpen));
}
SpritePtr GetFlag(std::string_view code) {
    return Load(GetFlagPath(code));
}
SpritePtr GetHelpIcon(int32_t index) {
    return Load(GetHelpIconPath(index));
}

}  // namespace SpriteManager
