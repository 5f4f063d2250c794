#pragma once
// The scrolling lists of the lobby's menu popups (level list, music list, pass): a clipped
// viewport that takes drags over its whole area, a content strip anchored at its top, and a
// recycling list view over both, so only the cells in view exist.
#include <string_view>

#include "platform/MathTypes.h"

namespace platform {
class Node;
namespace ui {
class ListView;
}  // namespace ui
}  // namespace platform

namespace LobbyListView {

// A vertical list of this size centred at position under parent (node named name).
platform::ui::ListView* Make(platform::Node* parent, std::string_view name, platform::Vec2 size,
                             platform::Vec2 position = {});

}  // namespace LobbyListView
