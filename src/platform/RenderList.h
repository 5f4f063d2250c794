#pragma once
// Builds a frame's draw list from every active renderer, in drawing order (see Renderer.h).
#include <vector>

#include "platform/RenderItem.h"
#include "platform/Renderer.h"

namespace platform::RenderList {

std::vector<DrawItem> Collect(const RenderView& view);

// The world layer's order: sorting order, then z descending, then creation order. Stable.
void SortWorld(std::vector<DrawItem>& items);

}  // namespace platform::RenderList
