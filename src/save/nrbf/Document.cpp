/*
 * Builds object graphs by appending to the vectors of Document, and compares two such graphs. The
 * Add functions return the index of their item, so node ids stay valid while the graph grows, but
 * pointers from Class, Array and String may dangle once another node is added. Equivalent hands
 * both documents to a Comparer: Pair queues pairs of nodes, and Run takes them off one by one and
 * compares their contents, which queues further pairs until none is left or a difference shows.
 */
#include "save/nrbf/Document.h"

#include <set>
#include <unordered_map>
#include <utility>

namespace nrbf {

std::optional<size_t> ClassLayout::MemberIndex(std::string_view member) const {
    for (size_t i = 0; i < memberNames.size(); ++i)
        if (memberNames[i] == member) return i;
    return std::nullopt;
}

uint32_t Document::AddLayout(ClassLayout layout) {
    // Equality covers the library, the member names and the member types too, so two layouts with
    // one class name but different members stay apart. The scan is linear in the number of
    // layouts.
    for (size_t i = 0; i < layouts.size(); ++i)
        if (layouts[i] == layout) return static_cast<uint32_t>(i);
    layouts.push_back(std::move(layout));
    return static_cast<uint32_t>(layouts.size() - 1);
}

// The layout must be an index into this document's layouts, and the members must follow its order.
NodeId Document::AddClass(uint32_t layout, std::vector<Value> members, bool valueType) {
    nodes.push_back(Node{ClassNode{layout, std::move(members)}, valueType});
    return static_cast<NodeId>(nodes.size() - 1);
}

NodeId Document::AddArray(ArrayNode array) {
    nodes.push_back(Node{std::move(array), false});
    return static_cast<NodeId>(nodes.size() - 1);
}

NodeId Document::AddString(std::string text) {
    nodes.push_back(Node{StringNode{std::move(text)}, false});
    return static_cast<NodeId>(nodes.size() - 1);
}

// The value carries only the index of its text, so it has a meaning only together with this
// document.
Value Document::AddDecimal(std::string text) {
    texts.push_back(std::move(text));
    return Value::Decimal(static_cast<uint32_t>(texts.size() - 1));
}

const ClassNode* Document::Class(NodeId id) const {
    return id < nodes.size() ? std::get_if<ClassNode>(&nodes[id].body) : nullptr;
}
const ArrayNode* Document::Array(NodeId id) const {
    return id < nodes.size() ? std::get_if<ArrayNode>(&nodes[id].body) : nullptr;
}
const StringNode* Document::String(NodeId id) const {
    return id < nodes.size() ? std::get_if<StringNode>(&nodes[id].body) : nullptr;
}

std::optional<Value> Document::Member(NodeId id, std::string_view member) const {
    const ClassNode* node = Class(id);
    if (!node) return std::nullopt;
    auto index = LayoutOf(*node).MemberIndex(member);
    // A class node may hold fewer values than its layout has names, for instance one just added
    // with an empty member list.
    if (!index || *index >= node->members.size()) return std::nullopt;
    return node->members[*index];
}

const std::string* Document::StringOf(const Value& value) const {
    if (!value.IsRef()) return nullptr;
    const StringNode* node = String(value.node());
    return node ? &node->text : nullptr;
}

namespace {

// Walks both graphs side by side with an explicit work list (graphs may be deep or cyclic) and
// keeps the node correspondence one-to-one.
class Comparer {
public:
    Comparer(const Document& a, const Document& b) : m_a(a), m_b(b) {}

    bool Run() {
        // A root out of range fails here, so two documents without nodes are not equivalent.
        if (!Pair(m_a.root, m_b.root)) return false;
        while (!m_work.empty()) {
            auto [x, y] = m_work.back();
            m_work.pop_back();
            if (!CompareNodes(x, y)) return false;
        }
        return true;
    }

private:
    bool Pair(NodeId x, NodeId y) {
        if (x >= m_a.nodes.size() || y >= m_b.nodes.size()) return false;
        // Value types are copied wherever they are used, so one node on one side may match
        // several on the other: they are compared by content, each pair once.
        if (m_a.nodes[x].valueType || m_b.nodes[y].valueType) {
            if (m_valuePairs.emplace(x, y).second) m_work.emplace_back(x, y);
            return true;
        }
        // Both directions are needed. If a refers twice to its node 1 where b has two equal nodes
        // 1 and 2, the pair (1, 2) fails because m_aToB already holds 1 for 1; with the sides
        // swapped, only m_bToA shows the clash.
        auto ax = m_aToB.find(x);
        auto by = m_bToA.find(y);
        if (ax != m_aToB.end() || by != m_bToA.end())
            return ax != m_aToB.end() && by != m_bToA.end() && ax->second == y && by->second == x;
        // The pair is recorded before its contents are compared, so a cycle that comes back to it
        // finds it known and queues nothing.
        m_aToB.emplace(x, y);
        m_bToA.emplace(y, x);
        m_work.emplace_back(x, y);
        return true;
    }

    bool Values(const std::vector<Value>& xs, const std::vector<Value>& ys) {
        if (xs.size() != ys.size()) return false;
        for (size_t i = 0; i < xs.size(); ++i) {
            const Value& x = xs[i];
            const Value& y = ys[i];
            if (x.kind() != y.kind() || x.type() != y.type()) return false;
            if (x.IsRef()) {
                if (!Pair(x.node(), y.node())) return false;
            } else if (x.Is(PrimitiveType::Decimal)) {
                // Decimal bits are indexes that may differ between the documents, so the texts
                // decide, and "1.0" does not equal "1.00".
                if (x.Bits() >= m_a.texts.size() || y.Bits() >= m_b.texts.size() ||
                    m_a.texts[x.Bits()] != m_b.texts[y.Bits()])
                    return false;
            } else if (x.Bits() != y.Bits()) {
                // Floating-point values are compared by bit pattern: identical NaNs match, 0.0 and
                // -0.0 do not.
                return false;
            }
        }
        return true;
    }

    bool CompareNodes(NodeId x, NodeId y) {
        const Node& nx = m_a.nodes[x];
        const Node& ny = m_b.nodes[y];
        // The root always stands at the top level of a stream, so its value-type mark cannot travel.
        const bool roots = x == m_a.root && y == m_b.root;
        // Equal variant indexes are what lets the std::get calls below run without throwing.
        if (nx.body.index() != ny.body.index() || (!roots && nx.valueType != ny.valueType)) return false;
        if (auto* cx = std::get_if<ClassNode>(&nx.body)) {
            auto& cy = std::get<ClassNode>(ny.body);
            if (cx->layout >= m_a.layouts.size() || cy.layout >= m_b.layouts.size()) return false;
            return m_a.layouts[cx->layout] == m_b.layouts[cy.layout] && Values(cx->members, cy.members);
        }
        if (auto* ax = std::get_if<ArrayNode>(&nx.body)) {
            auto& ay = std::get<ArrayNode>(ny.body);
            return ax->shape == ay.shape && ax->lengths == ay.lengths && ax->lowerBounds == ay.lowerBounds &&
                   ax->element == ay.element && Values(ax->items, ay.items);
        }
        return std::get<StringNode>(nx.body).text == std::get<StringNode>(ny.body).text;
    }

    const Document& m_a;
    const Document& m_b;
    std::unordered_map<NodeId, NodeId> m_aToB, m_bToA;
    std::set<std::pair<NodeId, NodeId>> m_valuePairs;
    std::vector<std::pair<NodeId, NodeId>> m_work;
};

}  // namespace

bool Equivalent(const Document& a, const Document& b) {
    return Comparer(a, b).Run();
}

}  // namespace nrbf
