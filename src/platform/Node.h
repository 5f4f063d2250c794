#pragma once
// Scene objects.
//
// A Node has a name, a tag, a layer, an active flag, a parent and children, a local transform
// (position x/y/z, Euler angles in degrees of which the game uses z, scale) and a list of
// behaviours. Parents own their children; root nodes are owned by the World. Nodes are made with
// Node::Create and removed with Destroy(), which takes effect at the end of the frame (the node
// keeps working until then, as other objects may still refer to it during the frame).
//
// Activation: a node is active in the hierarchy when it and all its ancestors are active. When a
// subtree becomes active, its behaviours get Awake (first time only) and OnEnable, parents before
// children; when it becomes inactive they get OnDisable and their routines are stopped.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Lifetime.h"
#include "platform/MathTypes.h"

namespace platform {

class Behaviour;
class World;

class Node : public Lifetime {
public:
    // Creates a node under parent (or as a root of the current scene). The node is active.
    static Node* Create(std::string_view name, Node* parent = nullptr);
    ~Node() override;

    const std::string& name() const { return m_name; }
    void SetName(std::string_view name) { m_name = name; }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string_view tag) { m_tag = tag; }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    Node* parent() const { return m_parent; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    Node* GetChild(int index) const { return m_children[static_cast<size_t>(index)].get(); }
    // Re-parents the node. With worldPositionStays the world position, rotation and scale are kept
    // (as far as a 2D transform allows); otherwise the local values are kept.
    void SetParent(Node* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A direct child by name, or a descendant by a path of names separated by '/'.
    Node* Find(std::string_view path) const;
    bool IsChildOf(const Node* ancestor) const;

    // Local transform.
    Vec3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vec3 p) {
        m_localPosition = p;
        Touch();
    }
    Vec3 localEulerAngles() const { return m_localEuler; }
    void SetLocalEulerAngles(Vec3 e) {
        m_localEuler = e;
        Touch();
    }
    float localRotationZ() const { return m_localEuler.z; }
    void SetLocalRotationZ(float degrees) {
        m_localEuler.z = degrees;
        Touch();
    }
    Vec3 localScale() const { return m_localScale; }
    void SetLocalScale(Vec3 s) {
        m_localScale = s;
        Touch();
    }

    // World transform. Rotation is about z only; scale is taken per axis along the parent chain
    // (no shear), which is what a 2D scene needs.
    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotationZ() const;
    void SetRotationZ(float worldDegrees);
    Vec3 lossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec2 TransformDirection(Vec2 local) const;
    // Bumped whenever this node's or an ancestor's transform may have changed (physics sync).
    uint64_t transformStamp() const;

    // Behaviours. AddBehaviour constructs T(args...) attached to this node; its Awake/OnEnable run
    // at once when the node is active and no construction scope is open, else when that ends.
    template <class T, class... A>
    T* AddBehaviour(A&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetBehaviour() const {
        for (auto& b : m_behaviours)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetBehaviourInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (auto* t = GetBehaviour<T>()) return t;
        for (auto& c : m_children)
            if (auto* t = c->GetBehaviourInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetBehavioursInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        for (auto& b : m_behaviours)
            if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        for (auto& c : m_children) c->GetBehavioursInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetBehaviourInParent() const {
        for (const Node* n = this; n; n = n->m_parent)
            if (auto* t = n->GetBehaviour<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return m_behaviours; }

    // Marks the node and its subtree for destruction at the end of the frame.
    void Destroy();
    // True once Destroy() was called on this node or an ancestor.
    bool IsDestroyed() const;
    // A root that survives scene changes (app-lifetime objects).
    void DontDestroyOnLoad();
    bool IsPersistent() const { return m_persistent; }

private:
    friend class World;
    friend class Behaviour;
    friend struct NodeWorldCache;
    explicit Node(std::string_view name);
    void Attach(std::unique_ptr<Behaviour> behaviour);
    void Touch();
    void RefreshActive(bool parentActive);
    void CollectActivation(bool becameActive, std::vector<Behaviour*>& out);
    void MarkDestroyed();
    std::unique_ptr<Node> Detach();
    void AdoptChild(std::unique_ptr<Node> child);

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroyed = false;
    bool m_persistent = false;
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Behaviour>> m_behaviours;
    Vec3 m_localPosition{};
    Vec3 m_localEuler{};
    Vec3 m_localScale{1, 1, 1};
    uint64_t m_stamp = 0;
    // The world matrix as of m_worldStamp (the transform stamp it was computed at); a node that
    // has not moved, nor any ancestor, answers its position without walking the chain again.
    mutable std::array<float, 8> m_world{};
    mutable uint64_t m_worldStamp = 0;
};

}  // namespace platform
