#pragma once
// The shop's tabs: the value the shop popup is opened on (GEM, BALL), NONE while no tab is open.
#include <cstdint>

enum class SHOP_TYPE : int32_t { GEM = 0, BALL = 2, NONE = 3 };
