/*
 * Keeps one process-wide table of layer names and, for each layer, a bit mask of the layers it
 * collides with. Define fills the names, which NameToLayer and GetMask search; SetCollision edits
 * the masks, which Collides and CollisionMask read. The version number rises when the masks change
 * and on Reset, so a reader can compare it with the last value it saw.
 */
#include "platform/Layers.h"

#include <array>

#include "platform/Log.h"
#include "platform/ProcessState.h"

namespace platform::Layers {
namespace {

struct Registry {
    std::array<std::string, kCount> names;
    // Bit b of masks[a] says that a collides with b; SetCollision keeps bit a of masks[b] equal to
    // it.
    std::array<uint32_t, kCount> masks;
    uint64_t version = 1;
    Registry() { masks.fill(kAll); }
};

Registry& Reg() {
    static Registry r;
    return r;
}

}  // namespace

bool Define(int index, std::string_view name) {
    Registry& r = Reg();
    if (!IsValid(index)) {
        Log::Error("Layers: index " + std::to_string(index) + " for '" + std::string(name) +
                   "' is outside 0.." + std::to_string(kCount - 1));
        return false;
    }
    if (name.empty()) {
        Log::Error("Layers: layer " + std::to_string(index) + " needs a name");
        return false;
    }
    int existing = NameToLayer(name);
    // Giving a layer the name it already has is accepted.
    if (existing >= 0 && existing != index) {
        Log::Error("Layers: name '" + std::string(name) + "' already belongs to layer " +
                   std::to_string(existing));
        return false;
    }
    r.names[static_cast<size_t>(index)] = std::string(name);
    return true;
}

int NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so without this check an empty name would match the
    // first of them.
    if (name.empty()) return -1;
    const Registry& r = Reg();
    for (int i = 0; i < kCount; ++i)
        if (r.names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& LayerToName(int index) {
    static const std::string none;
    return IsValid(index) ? Reg().names[static_cast<size_t>(index)] : none;
}

uint32_t GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        if (layer < 0) {
            Log::Warning("Layers: no layer named '" + std::string(n) + "'");
            continue;
        }
        // Layers 3 and 5 give 8 | 32 = 40.
        mask |= Bit(layer);
    }
    return mask;
}

void SetCollision(int a, int b, bool collide) {
    if (!IsValid(a) || !IsValid(b)) {
        Log::Error("Layers: SetCollision(" + std::to_string(a) + ", " + std::to_string(b) +
                   ") names a layer outside 0.." + std::to_string(kCount - 1));
        return;
    }
    Registry& r = Reg();
    auto& ma = r.masks[static_cast<size_t>(a)];
    auto& mb = r.masks[static_cast<size_t>(b)];
    // SetCollision(2, 5, false) clears bit 5 in masks[2] and bit 2 in masks[5]. With a equal to b
    // both references are the same mask, and the second step changes nothing more. The old values
    // show whether the version must rise, so a repeated call causes no refiltering.
    uint32_t oldA = ma, oldB = mb;
    if (collide) {
        ma |= Bit(b);
        mb |= Bit(a);
    } else {
        ma &= ~Bit(b);
        mb &= ~Bit(a);
    }
    if (ma != oldA || mb != oldB) ++r.version;
}

bool Collides(int a, int b) {
    if (!IsValid(a) || !IsValid(b)) return false;
    return (Reg().masks[static_cast<size_t>(a)] & Bit(b)) != 0;
}

uint32_t CollisionMask(int layer) {
    return IsValid(layer) ? Reg().masks[static_cast<size_t>(layer)] : 0u;
}

uint64_t MatrixVersion() {
    return Reg().version;
}

void Reset() {
    Registry& r = Reg();
    uint64_t version = r.version;
    r = Registry{};
    // The count goes on from the old value: after version 5 comes 6. Starting again at 1 could
    // match a value a reader had already seen and hide the change.
    r.version = version + 1;
}

}  // namespace platform::Layers

namespace {
// Emptied with the rest of the process-wide state.
[[maybe_unused]] const bool kResetRegistered = platform::ProcessState::Register(
    platform::ProcessState::Stage::Engine, "platform::Layers", &platform::Layers::Reset);
}  // namespace
