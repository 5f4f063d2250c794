/*
 * Gathers one frame's draw items as a world part followed by a screen part. World renderers come
 * from the global registry and are sorted by order, depth and serial; screen renderers are found
 * by walking the node tree, because their order depends on the hierarchy.
 */
#include "platform/RenderList.h"

#include <algorithm>

#include "platform/Node.h"
#include "platform/World.h"

namespace platform::RenderList {
namespace {

void CollectScreen(const Node* node, const RenderView& view, std::vector<DrawItem>& out) {
    // An inactive node ends the walk here, so its whole subtree is skipped.
    if (!node->activeInHierarchy()) return;
    for (const auto& b : node->behaviours()) {
        auto* r = dynamic_cast<const Renderer*>(b.get());
        if (r && r->screenSpace() && r->enabled()) r->Collect(view, out);
    }
    for (int i = 0; i < node->childCount(); ++i) CollectScreen(node->GetChild(i), view, out);
}

}  // namespace

void SortWorld(std::vector<DrawItem>& items) {
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // Exact comparison keeps the ordering consistent; a tolerance could make a equal b and b
        // equal c while a and c differ.
        if (a.z != b.z) return a.z > b.z;
        return a.serial < b.serial;
    });
}

std::vector<DrawItem> Collect(const RenderView& view) {
    std::vector<DrawItem> items;
    if (view.hasCamera) {
        for (Renderer* r : Renderer::All())
            if (!r->screenSpace() && r->isActiveAndEnabled()) r->Collect(view, items);
        SortWorld(items);
    }
    std::vector<DrawItem> screen;
    for (const auto& root : World::Get().roots()) CollectScreen(root.get(), view, screen);
    // The sort must be stable: items with equal sorting order keep the parent-before-child order
    // of the walk.
    std::stable_sort(screen.begin(), screen.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.sortingOrder < b.sortingOrder; });
    items.insert(items.end(), std::make_move_iterator(screen.begin()), std::make_move_iterator(screen.end()));
    return items;
}

}  // namespace platform::RenderList
