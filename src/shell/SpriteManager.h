#pragma once
// The sprite catalogue: turns game values (brick shape and colour, event, buff tile, item, start
// item, ball skin, music track, flag, help page, gem pack) into the resource path of a sprite and
// loads it. The path rules here are the contract between the code and the art.
//
// Each Get... function loads the picture of its ...Path function and returns it, or nullptr when
// the value has no picture (an empty path) or the resource does not exist. Nothing is cached here
// beyond the engine's own sprite cache; callers keep what they load.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "tables/BrickTypes.h"
#include "tables/BuffType.h"
#include "tables/ItemTypes.h"

namespace platform {
class Sprite;
}

namespace SpriteManager {

using SpritePtr = std::shared_ptr<const platform::Sprite>;

// "block/brick_{colour + 1}_{shape + 1}"; open_and_close uses the square's picture (shape 1);
// unbreakable, transparency and bomb have fixed pictures.
std::string GetBrickPath(BRICK_SHAPE shape, BRICK_COLOR_TYPE color);
// "block/SkillEffect{shape + 1:D2}"; open_and_close uses 01; unbreakable has none ("").
std::string GetSplashPath(BRICK_SHAPE shape);
// "buffbrick/buff_{type + 1:D2}"; NONE has none.
std::string GetBuffPath(BUFF_TYPE type);
// "eventbrick/event_{n:D2}": 1 for every bomb event, else type + 1; NONE has none.
std::string GetBrickEventPath(BRICK_EVENT_TYPE type);
// "ready/buff_{n:D2}": 0 for the five add-ball tiles, else the type's value; NONE has none.
std::string GetReadyBuffPath(BUFF_TYPE type);
// "ready/event_{type:D2}"; NONE has none.
std::string GetReadyEventBrickPath(BRICK_EVENT_TYPE type);
// "item/item_icon_{type + 1:D2}".
std::string GetItemPath(ITEM_TYPE type);
// "item/starItem_icon_{index + 1:D2}".
std::string GetStartItemPath(int32_t index);
// "balls/ball_{index:D2}".
std::string GetBallIconPath(int32_t index);
// "gems/gem{index}".
std::string GetCoinIconPath(int32_t index);
// "music/guitar{index}", or "music/guitar{index}_black" while locked.
std::string GetMusicIconPath(int32_t index, bool isOpen);
// "flag/{CODE}" with the country code upper-cased; a code that is not made of letters A-Z only
// (empty, or anything that could reach outside the flag folder) has none.
std::string GetFlagPath(std::string_view code);
// "help/{index:D2}".
std::string GetHelpIconPath(int32_t index);

SpritePtr GetBrick(BRICK_SHAPE shape, BRICK_COLOR_TYPE color);
SpritePtr GetSplash(BRICK_SHAPE shape);
SpritePtr GetBuff(BUFF_TYPE type);
SpritePtr GetBrickEvent(BRICK_EVENT_TYPE type);
SpritePtr GetReadyBuff(BUFF_TYPE type);
SpritePtr GetReadyEventBrick(BRICK_EVENT_TYPE type);
SpritePtr GetItem(ITEM_TYPE type);
SpritePtr GetStartItem(int32_t index);
// The start item of a type: the same picture as GetStartItem(type's value).
SpritePtr GetStartItem_2(START_ITEM_TYPE type);
SpritePtr GetBallIcon(int32_t index);
SpritePtr GetCoinIcon(int32_t index);
SpritePtr GetMusicIcon(int32_t index, bool isOpen);
SpritePtr GetFlag(std::string_view code);
SpritePtr GetHelpIcon(int32_t index);

}  // namespace SpriteManager
