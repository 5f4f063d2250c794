#pragma once
// A list of listeners notified synchronously, in subscription order.
//
// During a notification (which may nest: a listener may notify the same list again):
// - a listener subscribed during the walk is not called by that walk, only by later ones;
// - a listener unsubscribed during the walk is not called any more, not even by the walk in
//   progress (an object that unsubscribes while being torn down is never called afterwards).
// Removed entries are compacted once the outermost walk has finished.
#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ProcessState.h"

namespace platform {

template <class... Args>
class ListenerList {
public:
    using Fn = std::function<void(Args...)>;
    using Id = unsigned;

    // owner is only a key for Unsubscribe(owner); it is never dereferenced.
    Id Subscribe(const void* owner, Fn fn) {
        Id id = ++m_nextId;
        m_entries.push_back(Entry{id, owner, std::move(fn), true});
        return id;
    }
    Id Subscribe(Fn fn) { return Subscribe(nullptr, std::move(fn)); }

    void Unsubscribe(Id id) {
        for (auto& e : m_entries)
            if (e.alive && e.id == id) Kill(e);
        Compact();
    }
    // Removes every listener subscribed under this owner key.
    void Unsubscribe(const void* owner) {
        if (!owner) return;
        for (auto& e : m_entries)
            if (e.alive && e.owner == owner) Kill(e);
        Compact();
    }
    void Clear() {
        for (auto& e : m_entries) Kill(e);
        Compact();
    }

    void Notify(Args... args) {
        ++m_depth;
        const size_t count = m_entries.size();
        for (size_t i = 0; i < count; ++i) {
            if (!m_entries[i].alive) continue;
            // Copy: the listener may subscribe others, which can reallocate the vector.
            Fn fn = m_entries[i].fn;
            fn(args...);
        }
        --m_depth;
        Compact();
    }

    size_t Count() const {
        size_t n = 0;
        for (auto& e : m_entries) n += e.alive ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        Id id;
        const void* owner;
        Fn fn;
        bool alive;
    };
    void Kill(Entry& e) {
        e.alive = false;
        m_dirty = true;
    }
    void Compact() {
        if (m_depth > 0 || !m_dirty) return;
        std::erase_if(m_entries, [](const Entry& e) { return !e.alive; });
        m_dirty = false;
    }

    std::vector<Entry> m_entries;
    Id m_nextId = 0;
    int m_depth = 0;
    bool m_dirty = false;
};

// A listener list that lives as long as the process (a controller's change event). It registers
// itself with ProcessState, under its name, and is emptied by ResetAll: a fresh game hears none of
// the listeners of an earlier one.
template <class... Args>
class SharedListenerList : public ListenerList<Args...> {
public:
    explicit SharedListenerList(std::string_view name) {
        ProcessState::Register(ProcessState::Stage::Listeners, name, [this] { this->Clear(); });
    }
    SharedListenerList(const SharedListenerList&) = delete;
    SharedListenerList& operator=(const SharedListenerList&) = delete;
};

}  // namespace platform
