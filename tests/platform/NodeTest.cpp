/*
 * Checks the node tree and the world that drives it: the order of behaviour callbacks, waking
 * through templates, transforms, sibling lookup, scene changes and destruction. Most lifecycle
 * checks compare a shared event log with the exact expected sequence, clearing it between phases.
 * Work that is put off, such as Start, freeing destroyed nodes and changing scene, takes effect
 * only when the test runs a frame, so the checks before and after RunFrame differ on purpose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Templates.h"
#include "platform/World.h"

using namespace platform;

namespace {

// Shared by all probes, so it records the order across nodes and not just within one.
std::vector<std::string> g_events;

// Writes each callback to the log as its id and the callback's name, for example "r.Awake".
struct Probe : Behaviour {
    std::string id;
    explicit Probe(std::string i) : id(std::move(i)) {}
    void Awake() override { g_events.push_back(id + ".Awake"); }
    void OnEnable() override { g_events.push_back(id + ".OnEnable"); }
    void Start() override { g_events.push_back(id + ".Start"); }
    void Update() override { g_events.push_back(id + ".Update"); }
    void OnDisable() override { g_events.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_events.push_back(id + ".OnDestroy"); }
};

class NodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the clear because it destroys nodes left by the previous test,
        // and their OnDestroy callbacks would otherwise write into this test's log.
        World::Reset();
        g_events.clear();
    }
};

TEST_F(NodeTest, LifecycleOrderAcrossActivationAndDestruction) {
    Node* root = Node::Create("root");
    Node* child = Node::Create("child", root);
    root->AddBehaviour<Probe>("r");
    child->AddBehaviour<Probe>("c");
    // Adding a behaviour to an active node wakes and enables it at once; Start waits for the next
    // frame.
    EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable", "c.Awake", "c.OnEnable"}));
    g_events.clear();

    World::Get().RunFrame(1 / 60.f);
    // Both Starts come before the first Update, so no Update meets a behaviour that has not
    // started.
    EXPECT_EQ(g_events, (std::vector<std::string>{"r.Start", "c.Start", "r.Update", "c.Update"}));
    g_events.clear();

    root->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(g_events, (std::vector<std::string>{"r.OnDisable", "c.OnDisable"}));
    g_events.clear();
    World::Get().RunFrame(1 / 60.f);
    EXPECT_TRUE(g_events.empty()) << "inactive behaviours get no Update";

    root->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"r.OnEnable", "c.OnEnable"}));
    g_events.clear();

    // The raw child pointer must not be used once the frame has freed the node; the Ref can still
    // be asked whether it is there.
    Ref<Node> childRef(child);
    root->Destroy();
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_TRUE(childRef) << "destruction waits for the end of the frame";
    World::Get().RunFrame(1 / 60.f);
    EXPECT_FALSE(childRef);
    // The destroyed nodes still get their Update in this frame. Then the whole subtree is disabled
    // before the first OnDestroy runs.
    EXPECT_EQ(g_events, (std::vector<std::string>{"r.Update", "c.Update", "r.OnDisable", "c.OnDisable",
                                                  "r.OnDestroy", "c.OnDestroy"}));
}

TEST_F(NodeTest, InactiveNodeWakesOnlyWhenActivated) {
    Node* n = Node::Create("n");
    n->SetActive(false);
    n->AddBehaviour<Probe>("p");
    EXPECT_TRUE(g_events.empty());
    n->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

TEST_F(NodeTest, TemplatesWireBeforeWakingAndUnknownNamesAreLogged) {
    struct Wired : Behaviour {
        int value = 0;
        // Starts at -1 so that an Awake that never ran differs from one that ran before the wiring
        // and saw 0.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    Templates::Register("TestWired", [](Node* parent) {
        Node* n = Node::Create("TestWired", parent);
        // The value is set after AddBehaviour returns, so Awake can see 7 only if Instantiate
        // holds waking back until this function has finished.
        n->AddBehaviour<Wired>()->value = 7;
        return n;
    });
    Node* made = Templates::Instantiate("TestWired");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetBehaviour<Wired>()->seenInAwake, 7);

    Log::Capture capture;
    EXPECT_EQ(Templates::Instantiate("NoSuchThing"), nullptr);
    EXPECT_TRUE(capture.Contains("No Resources = NoSuchThing"));
}

TEST_F(NodeTest, WorldTransformsThroughScaledRotatedParents) {
    Node* field = Node::Create("field");
    field->SetLocalPosition({1, 2, 0});
    field->SetLocalScale({0.5f, 0.5f, 1});
    Node* cell = Node::Create("cell", field);
    // The parent's scale halves the offset: 0.65 * 4 * 0.5 = 1.3 and 0.65 * 2 * 0.5 = 0.65, to
    // which its position (1, 2) is added.
    cell->SetLocalPosition({0.65f * 4, 0.65f * 2, -1});
    Vec3 p = cell->position();
    EXPECT_NEAR(p.x, 1 + 1.3f, 1e-5);
    EXPECT_NEAR(p.y, 2 + 0.65f, 1e-5);
    EXPECT_NEAR(p.z, -1, 1e-5);

    // A quarter turn takes (x, y) to (-y, x), so the offset (1.3, 0.65) becomes (-0.65, 1.3).
    field->SetLocalRotationZ(90);
    p = cell->position();
    EXPECT_NEAR(p.x, 1 - 0.65f, 1e-5);
    EXPECT_NEAR(p.y, 2 + 1.3f, 1e-5);

    // Setting a world position has to undo the parent: (5, 5) less (1, 2) is (4, 3), turned back
    // (3, -4), and divided by 0.5 it gives the local position (6, -8).
    cell->SetPosition({5, 5, 0});
    EXPECT_NEAR(cell->position().x, 5, 1e-4);
    EXPECT_NEAR(cell->position().y, 5, 1e-4);
    Vec3 back = field->InverseTransformPoint({5, 5, 0});
    EXPECT_NEAR(back.x, cell->localPosition().x, 1e-4);

    // Re-parenting with worldPositionStays keeps the world placement.
    Node* other = Node::Create("other");
    other->SetLocalPosition({-3, 0, 0});
    cell->SetParent(other, true);
    EXPECT_NEAR(cell->position().x, 5, 1e-4);
    EXPECT_NEAR(cell->position().y, 5, 1e-4);
    EXPECT_NEAR(cell->lossyScale().x, 0.5f, 1e-5);
    // Without worldPositionStays the local values are kept as they are: under the other parent at
    // x = -3 the local x was 5 + 3 = 8.
    cell->SetParent(field, false);
    EXPECT_NEAR(cell->localPosition().x, 8, 1e-4);
}

TEST_F(NodeTest, FindBySiblingPathAndOrder) {
    Node* root = Node::Create("root");
    Node* a = Node::Create("a", root);
    Node* b = Node::Create("b", a);
    Node* c = Node::Create("c", root);
    EXPECT_EQ(root->Find("a/b"), b);
    EXPECT_EQ(root->Find("a/x"), nullptr);
    // The index counts only direct children of the same parent, so b, which sits under a, does not
    // push c to 2.
    EXPECT_EQ(c->GetSiblingIndex(), 1);
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_TRUE(b->IsChildOf(root));
}

TEST_F(NodeTest, SceneChangeKeepsPersistentRoots) {
    Node* keep = Node::Create("keep");
    keep->DontDestroyOnLoad();
    Ref<Node> gone(Node::Create("gone"));
    bool built = false;
    // The request only queues the change; the next frame drops the unmarked roots and runs the
    // callback, whose new node must survive.
    World::Get().RequestSceneChange([&] {
        built = true;
        Node::Create("new");
    });
    World::Get().RunFrame(1 / 60.f);
    EXPECT_TRUE(built);
    EXPECT_FALSE(gone);
    EXPECT_NE(World::Get().FindRoot("keep"), nullptr);
    EXPECT_NE(World::Get().FindRoot("new"), nullptr);
}

TEST_F(NodeTest, DestroyingFromCallbacksDuringTeardownIsSafe) {
    struct Chain : Behaviour {
        Node* other = nullptr;
        void OnDestroy() override {
            if (other) other->Destroy();
        }
    };
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    Node* bChild = Node::Create("bChild", b);
    // The callback destroys a node inside b's subtree, which is itself already due to be destroyed
    // in the same frame.
    a->AddBehaviour<Chain>()->other = bChild;
    Ref<Node> rb(b), rc(bChild);
    a->Destroy();
    b->Destroy();
    World::Get().RunFrame(1 / 60.f);
    EXPECT_FALSE(rb);
    EXPECT_FALSE(rc);
}

}  // namespace

namespace {
TEST_F(NodeTest, DestroyCalledFromOnDestroyDuringResetOrSceneUnloadLeavesNothingDangling) {
    struct DestroysOther : Behaviour {
        // A Ref and not a pointer, since the teardown may have freed the other node before this
        // callback runs.
        Ref<Node> other;
        int* reached = nullptr;
        void OnDestroy() override {
            if (!other) return;
            other->Destroy();
            // Counts the calls that found the other node alive; without it the test could pass
            // although the case was never reached.
            ++*reached;
        }
    };
    // A teardown frees the roots from last to first, so b's callback reaches a's child while it
    // is still alive; the child goes down later in the same teardown and its queued destruction
    // must not survive it.
    int reached = 0;
    Node* a = Node::Create("a");
    Node* aChild = Node::Create("aChild", a);
    Node* b = Node::Create("b");
    auto* fromB = b->AddBehaviour<DestroysOther>();
    fromB->other = aChild;
    fromB->reached = &reached;
    World::Get().UnloadScene();
    // A further frame gives any destruction still queued from the teardown its chance to run on a
    // freed node.
    World::Get().RunFrame(1 / 60.f);
    EXPECT_TRUE(World::Get().roots().empty());
    EXPECT_EQ(reached, 1);

    // During a reset the callback reaches a child of its own node, marked but not yet freed.
    Node* c = Node::Create("c");
    Node* d = Node::Create("d", c);
    auto* fromC = c->AddBehaviour<DestroysOther>();
    fromC->other = d;
    fromC->reached = &reached;
    World::Reset();
    World::Get().RunFrame(1 / 60.f);
    EXPECT_TRUE(World::Get().roots().empty());
    // The counter lives outside the world and is not reset between the two halves, hence 2.
    EXPECT_EQ(reached, 2);
}
}  // namespace
