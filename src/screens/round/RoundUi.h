#pragma once
// Small pieces the round's screens share: the level line, digit groups, the button sound, the
// rewarded-advert pattern (show it when one is ready, else the "no advert" notice), the player's
// gems and a few looks built on the shell's style.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/MathTypes.h"
#include "tables/SoundTypes.h"

namespace platform {
class Node;
class Behaviour;
class Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace platform

namespace RoundUi {

// "{0} {1}" with the translation of "Normal23" and the level ("Level 12").
std::string LevelText(int32_t level);
// Digits in groups of three ("12,345"; "-1,200").
std::string GroupDigits(int64_t value);
// At least `width` digits, zeros in front ("0007" for 7 and 4).
std::string PadDigits(int64_t value, int width);

// A colour written "#RRGGBB" or "#RRGGBBAA"; white for anything else.
platform::Color ParseHtmlColor(std::string_view html);

void Play(SOUND_EFFECT_TYPE type);
// The player's gem balance (0 before the save is loaded).
int32_t Gems();

// The normal rewarded advert is loaded and can be shown.
bool IsRewardReady();
// The notice "Normal99" / "Normal196" (no advert is ready).
void ShowNoAdNotice();
// Shows the normal rewarded advert when one is ready (onRewarded runs only if the player earned
// the reward); otherwise shows the notice. True when the advert was shown.
bool ShowRewardOrNotice(std::function<void()> onRewarded);

void SetActive(platform::Node* node, bool isActive);
void SetActive(const platform::Behaviour* behaviour, bool isActive);
bool IsActive(const platform::Behaviour* behaviour);

// A text view in the popups' font and colour, hanging from `anchor` of its parent (its pivot too).
platform::ui::Text* MakeLabel(platform::Node* parent, std::string_view name, float fontSize,
                              platform::Vec2 size, platform::Vec2 position = {},
                              platform::Vec2 anchor = {0.5f, 0.5f});

// An image of a picture at the picture's own size (hidden without a picture).
platform::ui::Image* MakeIcon(platform::Node* parent, std::string_view name, std::string_view sprite,
                              platform::Vec2 position = {});
// The width a text takes on screen, at most its box: its laid-out width at the size it is drawn
// at. A text shrunk to fit (a long translation, a script with taller lines) is narrower than its
// preferred width, which is measured at the full size; marks placed beside it use this.
float ShownWidth(const platform::ui::Text* text);

// Gives the image the sprite, at the sprite's own size (the size stays when there is none).
void SetNativeSprite(platform::ui::Image* image, std::shared_ptr<const platform::Sprite> sprite);

}  // namespace RoundUi
