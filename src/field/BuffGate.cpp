/*
 * Converts between a ball's tag and a bit set of gate colours. IsAlreadyTeleportBall parses the
 * tag, tests the entry's bit and, if it is new, writes the tag back in fixed order.
 */
#include "field/BuffGate.h"

namespace BuffGate {
namespace {

constexpr int32_t Bit(GATE_FLAG flag) {
    return static_cast<int32_t>(flag);
}

}  // namespace

int32_t GetGateFlags(std::string_view tag) {
    int32_t flags = Bit(GATE_FLAG::NONE);
    while (!tag.empty()) {
        const size_t slash = tag.find('/');
        // Parts must match exactly: "g1/g3/" gives 1 + 2 + 8 = 11, and "Untagged" gives 1. Without
        // a slash the part is the whole remaining text.
        const std::string_view part = tag.substr(0, slash);
        if (part == "g1")
            flags |= Bit(GATE_FLAG::g1);
        else if (part == "g2")
            flags |= Bit(GATE_FLAG::g2);
        else if (part == "g3")
            flags |= Bit(GATE_FLAG::g3);
        if (slash == std::string_view::npos) break;
        tag.remove_prefix(slash + 1);
    }
    return flags;
}

GATE_FLAG GetGateFlag(BUFF_TYPE type) {
    switch (type) {
        case BUFF_TYPE::GATE_01_ENTER:
            return GATE_FLAG::g1;
        case BUFF_TYPE::GATE_02_ENTER:
            return GATE_FLAG::g2;
        case BUFF_TYPE::GATE_03_ENTER:
            return GATE_FLAG::g3;
        default:
            return GATE_FLAG::NONE;
    }
}

std::string GetGateTag(int32_t flags) {
    std::string tag;
    if (flags & Bit(GATE_FLAG::g1)) tag += "g1/";
    if (flags & Bit(GATE_FLAG::g2)) tag += "g2/";
    if (flags & Bit(GATE_FLAG::g3)) tag += "g3/";
    return tag;
}

bool IsAlreadyTeleportBall(std::string& tag, BUFF_TYPE type) {
    const int32_t flags = GetGateFlags(tag);
    const int32_t gate = Bit(GetGateFlag(type));
    // A tile that is no gate maps to NONE, which is in every parsed set, so it returns here with
    // the tag untouched.
    if (flags & gate) return true;
    // The tag is rebuilt, not appended to: "g3/" passing the second gate becomes "g2/g3/", and
    // unrecognised text is dropped.
    tag = GetGateTag(flags | gate);
    return false;
}

}  // namespace BuffGate
