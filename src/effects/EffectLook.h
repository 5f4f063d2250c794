#pragma once
// The shared look of the round's effects: drawing orders, the neon palette and small builders
// the effect templates are made of.
//
// Field effects are drawn above the bricks; numbers above the blasts so a score stays readable;
// flights to the round screen above everything on the field. The danger alert, which stays on for
// whole turns, is drawn under the bricks so their hit points stay readable.
#include <string_view>

#include "platform/MathTypes.h"
#include "platform/ParticleSystem.h"

namespace platform {
class Node;
class SpriteRenderer;
class TextRenderer;
}  // namespace platform

namespace EffectLook {

inline constexpr int kSortAlertArea = 3;      // over the walls, under balls and bricks
inline constexpr int kSortAlertMark = 9;      // the empty bottom row's marks
inline constexpr int kSortBlast = 40;         // breaks, blasts, beams
inline constexpr int kSortNumber = 60;        // score and hit-point numbers
inline constexpr int kSortFlight = 70;        // missiles, gems, tokens, start items
inline constexpr float kCellCentreY = 0.32f;  // a cell's centre above its anchor

inline constexpr platform::Color kAmber = platform::Color::Hex(0xFFB43C);
inline constexpr platform::Color kHotPink = platform::Color::Hex(0xFF3CAA);
inline constexpr platform::Color kCyan = platform::Color::Hex(0x3CF0FF);
inline constexpr platform::Color kLime = platform::Color::Hex(0x7CFF5A);
inline constexpr platform::Color kViolet = platform::Color::Hex(0xB45AFF);
inline constexpr platform::Color kRed = platform::Color::Hex(0xFF4646);
inline constexpr platform::Color kYellow = platform::Color::Hex(0xFFE65A);
inline constexpr platform::Color kGold = platform::Color::Hex(0xFFD25A);

// A child node at a local position.
platform::Node* Child(platform::Node* parent, std::string_view name, platform::Vec3 local = {});
// A sprite at a local position; size (0, 0) keeps the picture's own size.
platform::SpriteRenderer* Sprite(platform::Node* parent, std::string_view name, std::string_view path,
                                 platform::Vec3 local, platform::Vec2 size, platform::Color color,
                                 int sortingOrder = kSortBlast);
// A particle effect at a local position, drawn at the given order.
platform::ParticleSystem* Particles(platform::Node* parent, std::string_view name, platform::Vec3 local,
                                    platform::ParticleSettings settings, int sortingOrder = kSortBlast);
// World-space text in the number style (bold, bright, centred).
platform::TextRenderer* Text(platform::Node* parent, std::string_view name, platform::Vec3 local,
                             platform::Color color, float size, int sortingOrder = kSortNumber);

// Ready-made particle looks.
// Sparks flying out from a point and fading: count, speed range, size, colour, lifetime.
platform::ParticleSettings SparkBurst(int count, platform::ParticleRange speed, float size,
                                      platform::Color color, float lifetime);
// Shards thrown up and falling with a spin (broken bricks).
platform::ParticleSettings ShardBurst(std::string_view spritePath, int count, platform::Color color);
// A soft trail left behind a moving node (emitted into world space).
platform::ParticleSettings Trail(platform::Color color, float size, float rate);

}  // namespace EffectLook
