#pragma once
// Physics layers: up to 32 numbered layers with names the game gives them, and the matrix of
// which layers collide. A node's layer() is the layer of the colliders on it.
//
// The engine defines no names; the game calls Define(index, name) at start-up. Every pair of
// layers collides until SetCollision turns it off. Changes to the matrix reach existing
// colliders before the next physics step.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform::Layers {

constexpr int kCount = 32;
constexpr uint32_t kAll = 0xffffffffu;

constexpr bool IsValid(int layer) {
    return layer >= 0 && layer < kCount;
}
constexpr uint32_t Bit(int layer) {
    return IsValid(layer) ? (1u << layer) : 0u;
}

// Names a layer. Refused (with a log line) for an index outside [0, 32), an empty name, or a
// name already given to another layer. Renaming a layer replaces its old name.
bool Define(int index, std::string_view name);
// The layer of that name, or -1.
int NameToLayer(std::string_view name);
// The name of a layer, or "" when it has none.
const std::string& LayerToName(int index);
// The mask of the named layers; unknown names are logged and left out.
uint32_t GetMask(std::initializer_list<std::string_view> names);

// Symmetric: SetCollision(a, b, x) is SetCollision(b, a, x).
void SetCollision(int a, int b, bool collide);
bool Collides(int a, int b);
// The layers that layer collides with.
uint32_t CollisionMask(int layer);
// Bumped by every change of the matrix (the physics world refilters when it sees a new value).
uint64_t MatrixVersion();

// No names; every layer collides with every layer.
void Reset();

}  // namespace platform::Layers
