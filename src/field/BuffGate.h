#pragma once
// The gate record a ball carries in its tag: the colours of the gate entries that have already
// sent it through. The tag is the concatenation, in this order, of "g1/", "g2/" and "g3/" for
// each colour passed ("Untagged" or any other text counts as none). A ball goes through each
// colour once, so two gates facing each other cannot bounce it back and forth.
#include <cstdint>
#include <string>
#include <string_view>

#include "tables/BuffType.h"

// Bit set of gate colours. NONE is always in a ball's set, so a tile that is no gate counts as
// already passed.
enum class GATE_FLAG : int32_t {
    NONE = 1,
    g1 = 2,
    g2 = 4,
    g3 = 8,
};

namespace BuffGate {

// The colours recorded in a tag, NONE always included.
int32_t GetGateFlags(std::string_view tag);
// The colour of a gate entry; NONE for every other tile type (exits included).
GATE_FLAG GetGateFlag(BUFF_TYPE type);
// The tag of a set of colours ("" when the set holds NONE only).
std::string GetGateTag(int32_t flags);
// True when the ball with this tag has passed the entry's colour. Otherwise the tag is extended
// by that colour and false returned: the ball is to be sent through now.
bool IsAlreadyTeleportBall(std::string& tag, BUFF_TYPE type);

}  // namespace BuffGate
