/*
 * Implements the scene tree: ownership of children, active state, world transforms and destruction
 * marks. Transform changes stamp a node from one global counter, and the world matrix is cached
 * against the newest stamp on the path to the root, so code that writes a local transform or
 * changes a parent must call Touch. Changes of active state first settle the flags of the subtree,
 * then hand the affected behaviours to the World as one list. Moving a node passes its unique_ptr
 * from one owner to the next, either a parent's list or the World's roots.
 */
#include "platform/Node.h"

#include <algorithm>
#include <cmath>

#include "platform/Behaviour.h"
#include "platform/World.h"

namespace platform {
namespace {
uint64_t g_transformCounter = 0;

// 2D affine transform [a c tx; b d ty] plus an additive depth.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float z = 0, zScale = 1;

    // Scales first, then rotates, then translates. (a, b) is where the local x axis ends up and
    // (c, d) the y axis: 90 degrees with scale (2, 1) gives a = 0, b = 2, c = -1, d = 0, so the
    // point (1, 0) maps to (0, 2) before translation.
    static Affine Local(Vec3 pos, float degrees, Vec3 scale) {
        float r = degrees * kDeg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        Affine m;
        m.a = cs * scale.x;
        m.b = sn * scale.x;
        m.c = -sn * scale.y;
        m.d = cs * scale.y;
        m.tx = pos.x;
        m.ty = pos.y;
        m.z = pos.z;
        m.zScale = scale.z;
        return m;
    }
    // The right operand is applied first, so parent * child takes a point from the child's space
    // to the parent's and then outwards. Swapping the operands gives a different transform.
    Affine operator*(const Affine& o) const {
        Affine m;
        m.a = a * o.a + c * o.b;
        m.b = b * o.a + d * o.b;
        m.c = a * o.c + c * o.d;
        m.d = b * o.c + d * o.d;
        m.tx = a * o.tx + c * o.ty + tx;
        m.ty = b * o.tx + d * o.ty + ty;
        m.z = z + zScale * o.z;
        m.zScale = zScale * o.zScale;
        return m;
    }
    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, z + zScale * p.z}; }
    Vec3 ApplyInverse(Vec3 p) const {
        float det = a * d - b * c;
        // A zero scale on x or y flattens the plane and has no inverse; the origin is returned
        // instead of dividing by zero.
        if (std::fabs(det) < 1e-12f) return {0, 0, 0};
        float x = p.x - tx, y = p.y - ty;
        float zz = zScale != 0 ? (p.z - z) / zScale : 0;
        return {(d * x - c * y) / det, (-b * x + a * y) / det, zz};
    }
};

Affine ComputeWorldMatrix(const Node* n) {
    Affine m = Affine::Local(n->localPosition(), n->localRotationZ(), n->localScale());
    // Climbs towards the root, putting each ancestor on the left because it applies after
    // everything below it.
    for (const Node* p = n->parent(); p; p = p->parent())
        m = Affine::Local(p->localPosition(), p->localRotationZ(), p->localScale()) * m;
    return m;
}
}  // namespace

// The cached product is the same chain multiplied in the same order, so a cached position is
// bit for bit the one a fresh walk gives.
struct NodeWorldCache {
    static Affine Get(const Node* n) {
        // Finding the stamp still climbs the parents; a hit saves the trigonometry and the matrix
        // products. The cache is written even through a const node.
        const uint64_t stamp = n->transformStamp();
        auto& w = n->m_world;
        if (n->m_worldStamp == stamp) return Affine{w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]};
        Affine m = ComputeWorldMatrix(n);
        w = {m.a, m.b, m.c, m.d, m.tx, m.ty, m.z, m.zScale};
        n->m_worldStamp = stamp;
        return m;
    }
};

namespace {
Affine WorldMatrix(const Node* n) {
    return NodeWorldCache::Get(n);
}
}  // namespace

Node::Node(std::string_view name) : m_name(name) {
    // Gives the node a stamp above 0, so it can't match the initial m_worldStamp of 0 and pass off
    // the empty cache as a matrix.
    Touch();
}

Node::~Node() {
    // Children go first so that behaviours are torn down leaves-first.
    m_children.clear();
    m_behaviours.clear();
}

Node* Node::Create(std::string_view name, Node* parent) {
    std::unique_ptr<Node> owned(new Node(name));
    Node* raw = owned.get();
    if (parent) {
        parent->AdoptChild(std::move(owned));
        // A new node is itself switched on, so its state is simply the parent's. It has no
        // behaviours yet, hence nothing to queue.
        raw->m_activeInHierarchy = parent->m_activeInHierarchy;
    } else {
        World::Get().AddRoot(std::move(owned));
        raw->m_activeInHierarchy = true;
    }
    return raw;
}

// Appends as last sibling and sets both sides of the link. Stamp and active flags are left to the
// caller.
void Node::AdoptChild(std::unique_ptr<Node> child) {
    child->m_parent = this;
    m_children.push_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    if (m_parent) {
        auto& list = m_parent->m_children;
        auto it = std::find_if(list.begin(), list.end(), [this](auto& c) { return c.get() == this; });
        // Ownership is taken out before the erase, which would otherwise delete this node. A node
        // with a parent must be in that parent's list, so the search is expected to succeed.
        std::unique_ptr<Node> owned = std::move(*it);
        list.erase(it);
        m_parent = nullptr;
        return owned;
    }
    return World::Get().TakeRoot(this);
}

void Node::Touch() {
    m_stamp = ++g_transformCounter;
}

uint64_t Node::transformStamp() const {
    uint64_t s = 0;
    // The counter only grows, so touching any node on the path raises the maximum: with parent 7
    // and child 5 the result is 7, and touching the child next gives at least 8.
    for (const Node* n = this; n; n = n->m_parent) s = std::max(s, n->m_stamp);
    return s;
}

void Node::Attach(std::unique_ptr<Behaviour> behaviour) {
    Behaviour* raw = behaviour.get();
    raw->m_node = this;
    m_behaviours.push_back(std::move(behaviour));
    World::Get().Register(raw);
    // On an inactive node nothing is queued; CollectActivation picks the behaviour up when the
    // node becomes active.
    if (m_activeInHierarchy) {
        std::vector<Behaviour*> list{raw};
        World::Get().QueueActivation(list, true);
    }
}

// Lists a node's behaviours before those of its children. Children switched off themselves are
// skipped with their subtrees, since an ancestor's change leaves them inactive.
void Node::CollectActivation(bool becameActive, std::vector<Behaviour*>& out) {
    for (auto& b : m_behaviours) out.push_back(b.get());
    for (auto& c : m_children)
        if (c->m_activeSelf) c->CollectActivation(becameActive, out);
}

void Node::RefreshActive(bool parentActive) {
    bool now = parentActive && m_activeSelf;
    // Descendants depend on their ancestors only through this flag, so if it is unchanged nothing
    // below needs a visit.
    if (now == m_activeInHierarchy) return;
    m_activeInHierarchy = now;
    for (auto& c : m_children) c->RefreshActive(now);
}

void Node::SetActive(bool active) {
    if (m_activeSelf == active) return;
    bool before = m_activeInHierarchy;
    m_activeSelf = active;
    RefreshActive(m_parent ? m_parent->m_activeInHierarchy : true);
    // Under an inactive parent only activeSelf flips, and no behaviour is queued.
    if (before == m_activeInHierarchy) return;
    std::vector<Behaviour*> changed;
    CollectActivation(m_activeInHierarchy, changed);
    World::Get().QueueActivation(changed, m_activeInHierarchy);
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    if (newParent == m_parent) return;
    for (Node* p = newParent; p; p = p->m_parent)
        if (p == this) return;  // would make a cycle
    // The world values must be read before detaching, while the old parents still define them.
    Vec3 worldPos = position();
    float worldRot = rotationZ();
    Vec3 worldScale = lossyScale();
    bool before = m_activeInHierarchy;
    std::unique_ptr<Node> owned = Detach();
    if (newParent) {
        newParent->AdoptChild(std::move(owned));
    } else {
        World::Get().AddRoot(std::move(owned));
    }
    if (worldPositionStays) {
        Vec3 parentScale = m_parent ? m_parent->lossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent scale of 2 gives local 3. If the parent's scale is almost
        // zero, the world value is kept as the local one.
        auto safeDiv = [](float v, float s) { return std::fabs(s) > 1e-9f ? v / s : v; };
        m_localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                        safeDiv(worldScale.z, parentScale.z)};
        m_localEuler.z = worldRot - (m_parent ? m_parent->rotationZ() : 0.f);
        SetPosition(worldPos);
    }
    // Needed even when the local values are kept: a node stamped 9 moving from a parent stamped 4
    // to one stamped 6 would still report 9 and reuse its old matrix.
    Touch();
    RefreshActive(m_parent ? m_parent->m_activeInHierarchy : true);
    if (before != m_activeInHierarchy) {
        std::vector<Behaviour*> changed;
        CollectActivation(m_activeInHierarchy, changed);
        World::Get().QueueActivation(changed, m_activeInHierarchy);
    }
    // Copies the mark onto the node itself, so it still counts as destroyed if it is moved out
    // again.
    if (m_parent && m_parent->IsDestroyed()) m_destroyed = true;
}

int Node::GetSiblingIndex() const {
    if (!m_parent) return World::Get().RootIndex(this);
    auto& list = m_parent->m_children;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::SetSiblingIndex(int index) {
    if (!m_parent) {
        auto owned = World::Get().TakeRoot(this);
        World::Get().InsertRoot(std::move(owned), index);
        return;
    }
    auto& list = m_parent->m_children;
    int current = GetSiblingIndex();
    std::unique_ptr<Node> owned = std::move(list[static_cast<size_t>(current)]);
    list.erase(list.begin() + current);
    // The index counts positions after removal: moving A to 1 in A, B, C leaves B, C and then
    // gives B, A, C. Clamping makes too large an index mean last.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(owned));
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

// Takes the first child matching each name, active or not, and returns nullptr once a part is
// missing. An empty path returns this node.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (auto& c : current->m_children)
            if (c->m_name == part) {
                next = c.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(current);
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* p = m_parent; p; p = p->m_parent)
        if (p == ancestor) return true;
    return false;
}

Vec3 Node::position() const {
    return WorldMatrix(this).Apply({0, 0, 0});
}

void Node::SetPosition(Vec3 world) {
    if (!m_parent) {
        m_localPosition = world;
    } else {
        // The local position lives in the parent's space, so the parent's matrix is inverted, not
        // this node's own.
        m_localPosition = WorldMatrix(m_parent).ApplyInverse(world);
    }
    Touch();
}

// A plain sum that is not wrapped: 270 under a parent at 180 gives 450.
float Node::rotationZ() const {
    float r = 0;
    for (const Node* n = this; n; n = n->m_parent) r += n->m_localEuler.z;
    return r;
}

void Node::SetRotationZ(float worldDegrees) {
    m_localEuler.z = worldDegrees - (m_parent ? m_parent->rotationZ() : 0.f);
    Touch();
}

// Multiplies per axis and ignores rotation, whereas the matrices combine both, so the two can
// differ for a rotated child of an unevenly scaled parent.
Vec3 Node::lossyScale() const {
    Vec3 s{1, 1, 1};
    for (const Node* n = this; n; n = n->m_parent)
        s = {s.x * n->m_localScale.x, s.y * n->m_localScale.y, s.z * n->m_localScale.z};
    return s;
}

Vec3 Node::TransformPoint(Vec3 local) const {
    return WorldMatrix(this).Apply(local);
}
Vec3 Node::InverseTransformPoint(Vec3 world) const {
    return WorldMatrix(this).ApplyInverse(world);
}
// Only rotates: position and scale are left out, so the length is kept.
Vec2 Node::TransformDirection(Vec2 local) const {
    float r = rotationZ() * kDeg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * local.x - sn * local.y, sn * local.x + cs * local.y};
}

void Node::MarkDestroyed() {
    m_destroyed = true;
}

bool Node::IsDestroyed() const {
    for (const Node* n = this; n; n = n->m_parent)
        if (n->m_destroyed) return true;
    return false;
}

void Node::Destroy() {
    // A node already marked, or below a marked ancestor, is not queued again.
    if (IsDestroyed()) return;
    m_destroyed = true;
    World::Get().QueueDestroy(this);
}

void Node::DontDestroyOnLoad() {
    // The flag is set on this node alone, so it is first made a root, keeping its place in the
    // world.
    if (m_parent) SetParent(nullptr, true);
    m_persistent = true;
}

}  // namespace platform
