// The key focus: reading order (left to right or right to left, rows top down), only what a
// finger could press now, and pressing the focused element.
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyFocus.h"
#include "platform/ui/UiFactory.h"

using namespace platform;
using namespace platform::ui;
using uitest::UiTest;

namespace {

class UiKeyFocusTest : public UiTest {
protected:
    void TearDown() override {
        KeyFocus::Clear();
        UiTest::TearDown();
    }
    // Two rows: A B C across the top (C a little lower, still in the row), D below.
    void MakeRows() {
        canvas = MakeCanvas("Menu", 5);
        for (auto [name, pos] : {std::pair{"C", Vec2{200, 290}}, std::pair{"A", Vec2{-200, 300}},
                                 std::pair{"B", Vec2{0, 300}}, std::pair{"D", Vec2{0, -100}}}) {
            Button* b = MakeButton(canvas, name, {}, {160, 90}, pos);
            b->onClick.Subscribe([this, n = std::string(name)] { clicks.push_back(n); });
        }
        Frame();
    }
    static std::vector<std::string> Names(const std::vector<Node*>& nodes) {
        std::vector<std::string> out;
        for (Node* n : nodes) out.push_back(n->name());
        return out;
    }
    static std::string FocusName() {
        Node* f = KeyFocus::Focused();
        return f ? f->name() : "";
    }
    Node* canvas = nullptr;
    std::vector<std::string> clicks;
};

}  // namespace

TEST_F(UiKeyFocusTest, ReadingOrderRunsByRowsAndFollowsTheLanguageDirection) {
    MakeRows();
    EXPECT_EQ(Names(KeyFocus::Reachable(false)), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(Names(KeyFocus::Reachable(true)), (std::vector<std::string>{"C", "B", "A", "D"}));

    KeyFocus::Move(1, false);
    EXPECT_EQ(FocusName(), "A");
    KeyFocus::Move(-1, false);  // back from the first: the last
    EXPECT_EQ(FocusName(), "D");
    KeyFocus::Move(1, false);
    EXPECT_EQ(FocusName(), "A");
}

TEST_F(UiKeyFocusTest, OnlyWhatAFingerCouldPressIsReachableAndEnterTapsIt) {
    MakeRows();
    KeyFocus::SetRingSprite("ring", 4, 6);
    KeyFocus::Move(1, false);
    KeyFocus::Move(1, false);
    ASSERT_EQ(FocusName(), "B");
    ASSERT_NE(KeyFocus::Focused()->Find("KeyFocusRing"), nullptr);
    EXPECT_TRUE(KeyFocus::PressFocused());
    Frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));

    // A popup's backdrop over the menu: its buttons drop out, the focused one with them.
    Node* popup = MakeCanvas("Popup", 10);
    MakeImage(popup, "Backdrop", "", {720, 1280});
    MakeButton(popup, "OK", {}, {200, 90}, {0, 0});
    Frame();
    EXPECT_EQ(Names(KeyFocus::Reachable(false)), (std::vector<std::string>{"OK"}));
    EXPECT_EQ(KeyFocus::Focused(), nullptr);
    EXPECT_FALSE(KeyFocus::PressFocused());
    Node* oldRing = canvas->Find("B/KeyFocusRing");
    ASSERT_NE(oldRing, nullptr);
    KeyFocus::Refresh();  // the covered button's ring goes
    EXPECT_TRUE(oldRing->IsDestroyed());
    KeyFocus::Move(1, false);
    EXPECT_EQ(FocusName(), "OK");
    // A button that is not interactable is passed over.
    popup->Find("OK")->GetBehaviour<Button>()->SetInteractable(false);
    EXPECT_TRUE(KeyFocus::Reachable(false).empty());
}
