/*
 * Registers pictures by path and draws each on first request, passing the library itself to the
 * drawer so that one picture can be built from others.
 */
#include "Library.h"

#include <algorithm>
#include <stdexcept>

namespace spritegen {

void Library::Add(SpriteEntry entry) {
    if (Has(entry.path)) throw std::runtime_error("picture listed twice: " + entry.path);
    if (entry.width <= 0 || entry.height <= 0)
        throw std::runtime_error("picture without a size: " + entry.path);
    m_index[entry.path] = m_entries.size();
    m_entries.push_back(std::move(entry));
}

const Image& Library::Get(const std::string& path) {
    auto done = m_done.find(path);
    if (done != m_done.end()) return done->second;
    auto it = m_index.find(path);
    if (it == m_index.end()) throw std::runtime_error("no drawer for picture " + path);
    if (std::find(m_drawing.begin(), m_drawing.end(), path) != m_drawing.end())
        throw std::runtime_error("picture depends on itself: " + path);
    const SpriteEntry& e = m_entries[it->second];
    // The path stays on this stack while its drawer runs, so a nested Get for it is caught rather
    // than recursing without end.
    m_drawing.push_back(path);
    Image img(e.width, e.height);
    e.draw(img, *this);
    m_drawing.pop_back();
    return m_done.emplace(path, std::move(img)).first->second;
}

}  // namespace spritegen
