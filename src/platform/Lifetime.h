#pragma once
// Handles that notice when the object they point to is gone.
//
// Scene nodes and behaviours carry a life token; a Ref<T> keeps a weak view of it. A routine or a
// callback that outlives its object (a flight whose ball was destroyed meanwhile) asks the Ref and
// gets nullptr instead of a dangling pointer.
#include <memory>

namespace platform {

class Lifetime {
public:
    Lifetime() : m_token(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() = default;
    std::weak_ptr<char> LifeToken() const { return m_token; }

private:
    std::shared_ptr<char> m_token;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_ptr(object) {
        if (object) m_token = object->LifeToken();
    }
    T* get() const { return m_ptr && !m_token.expired() ? m_ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        m_ptr = nullptr;
        m_token.reset();
    }

private:
    T* m_ptr = nullptr;
    std::weak_ptr<char> m_token;
};

}  // namespace platform
