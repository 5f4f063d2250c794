/*
 * Builds the ordered draw list of one frame. World items come from the flat list of renderers and
 * are sorted by order, depth and creation; screen items come from a walk of the node tree and keep
 * tree order within equal sorting orders. The screen items are appended last, so they follow every
 * world item whatever their sorting order.
 */
#include "platform/RenderList.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Node.h"
#include "platform/World.h"

namespace platform::RenderList {
namespace {

void CollectScreen(const Node* node, const RenderView& view, std::vector<DrawItem>& out) {
    // An inactive node ends the walk for its whole subtree.
    if (!node->activeInHierarchy()) return;
    for (const auto& b : node->behaviours()) {
        const Renderer* r = b->AsRenderer();
        if (r && r->screenSpace() && r->enabled()) r->Collect(view, out);
    }
    // Children are collected after their parent and in sibling order, so at equal sorting order a
    // child comes later in the list than its parent.
    for (int i = 0; i < node->childCount(); ++i) CollectScreen(node->GetChild(i), view, out);
}

// Orders the items by their keys alone and moves each item once: an item is large (names,
// pictures, points), and a sort that moved the items themselves cost more than collecting them.
struct SortKey {
    int sortingOrder;
    float z;
    uint64_t serial;
    uint32_t index;  // keeps the sort stable
};

// Each index must occur exactly once in keys, since an item is moved out of its slot and a second
// visit would find it emptied.
void SortByKeys(std::vector<DrawItem>& items, std::vector<SortKey>& keys) {
    // Kept between calls for its capacity. The swap hands it the caller's old buffer, and the
    // clear then destroys the moved-from items but keeps that memory. Being shared, it allows only
    // one sort at a time.
    static std::vector<DrawItem> sorted;
    sorted.clear();
    sorted.reserve(items.size());
    for (const SortKey& k : keys) sorted.push_back(std::move(items[k.index]));
    items.swap(sorted);
    sorted.clear();
}

void SortScreen(std::vector<DrawItem>& items) {
    static std::vector<SortKey> keys;
    keys.clear();
    for (size_t i = 0; i < items.size(); ++i)
        keys.push_back({items[i].sortingOrder, 0, 0, static_cast<uint32_t>(i)});
    // std::sort is not stable by itself; the index settles ties. Sorting orders 1, 0, 1 at indices
    // 0, 1, 2 come out as indices 1, 0, 2.
    std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.index < b.index;
    });
    SortByKeys(items, keys);
}

}  // namespace

void SortWorld(std::vector<DrawItem>& items) {
    static std::vector<SortKey> keys;
    keys.clear();
    for (size_t i = 0; i < items.size(); ++i)
        keys.push_back({items[i].sortingOrder, items[i].z, items[i].serial, static_cast<uint32_t>(i)});
    std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // Larger z goes first within a sorting order: z 5 is listed before z 2.
        if (a.z != b.z) return a.z > b.z;
        if (a.serial != b.serial) return a.serial < b.serial;
        return a.index < b.index;
    });
    SortByKeys(items, keys);
}

std::vector<DrawItem> Collect(const RenderView& view) {
    // Sized by the last frame, so a full field does not regrow the lists every frame.
    static size_t lastWorld = 0, lastScreen = 0;
    std::vector<DrawItem> items;
    // Room for both lists, because the screen items are moved onto the end of this one.
    items.reserve(lastWorld + lastScreen);
    // Without a camera no world item is collected, but the interface still is.
    if (view.hasCamera) {
        for (Renderer* r : Renderer::All())
            if (!r->screenSpace() && r->isActiveAndEnabled()) r->Collect(view, items);
        SortWorld(items);
    }
    // Taken before the screen items are appended, so it counts world items alone.
    lastWorld = items.size();
    std::vector<DrawItem> screen;
    screen.reserve(lastScreen);
    for (const auto& root : World::Get().roots()) CollectScreen(root.get(), view, screen);
    SortScreen(screen);
    lastScreen = screen.size();
    items.insert(items.end(), std::make_move_iterator(screen.begin()), std::make_move_iterator(screen.end()));
    return items;
}

}  // namespace platform::RenderList
