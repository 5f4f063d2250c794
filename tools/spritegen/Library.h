#pragma once
// The set of pictures the tool makes: every path with its size, what it shows, who uses it and
// the drawer that paints it. Drawers may reuse other pictures (a help page shows a brick), so
// pictures are drawn on first request and kept.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Image.h"

namespace spritegen {

class Library;
using Drawer = std::function<void(Image&, Library&)>;

struct SpriteEntry {
    std::string path;  // resource path without extension, e.g. "block/brick_1_1"
    int width = 0, height = 0;
    std::string group;   // heading in the documentation
    std::string shows;   // what the picture shows
    std::string usedBy;  // where the game shows it
    Drawer draw;
};

class Library {
public:
    void Add(SpriteEntry entry);
    bool Has(const std::string& path) const { return m_index.count(path) != 0; }
    const std::vector<SpriteEntry>& Entries() const { return m_entries; }
    // The finished picture of a path (drawn now if not yet drawn).
    const Image& Get(const std::string& path);

private:
    std::vector<SpriteEntry> m_entries;
    std::map<std::string, size_t> m_index;
    std::map<std::string, Image> m_done;
    std::vector<std::string> m_drawing;  // guards against drawers that ask for themselves
};

}  // namespace spritegen
