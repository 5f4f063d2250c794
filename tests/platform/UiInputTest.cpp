#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiFactory.h"

using namespace platform;
using namespace platform::ui;
using uitest::UiTest;

namespace {

// Canvas units to screen pixels on the 540 x 960 test screen (0.75 pixels per unit).
Vec2 Px(Vec2 canvas) {
    return canvas * 0.75f;
}

std::shared_ptr<const Sprite> Solid(const char* name) {
    return Sprite::FromPixels(name, 2, 2, std::vector<uint8_t>(16, 255));
}

class UiInputTest : public UiTest {
protected:
    Button* AddButton(Node* parent, const char* name, Vec2 size, Vec2 position,
                      std::vector<std::string>& clicks, Vec2 anchor = kCenter) {
        Button* b = MakeButton(parent, name, {}, size, position, anchor);
        b->onClick.Subscribe([&clicks, name] { clicks.emplace_back(name); });
        return b;
    }
};

}  // namespace

TEST_F(UiInputTest, TheTopmostGraphicTakesTheTouch) {
    std::vector<std::string> clicks;
    Node* low = MakeCanvas("Low", 5);
    Node* high = MakeCanvas("High", 10);  // made later, drawn above by its sorting order
    Node* front = MakeCanvas("Front", 20);
    Node* below = MakeCanvas("Below", 1);
    AddButton(low, "LowFirst", {200, 200}, {}, clicks);
    AddButton(low, "LowSecond", {200, 200}, {50, 0}, clicks);  // later sibling: drawn on top
    AddButton(below, "BelowAll", {720, 1280}, {}, clicks);
    Frame();

    Tap(Px({360 - 60, 640}));  // only the first low button is there
    Tap(Px({360 + 20, 640}));  // both low buttons overlap: the later sibling wins
    EXPECT_EQ(clicks, (std::vector<std::string>{"LowFirst", "LowSecond"}));

    clicks.clear();
    AddButton(high, "High", {100, 100}, {}, clicks);
    Frame();
    Tap(Px({360, 640}));
    Tap(Px({10, 10}));  // nothing above the bottom canvas here
    EXPECT_EQ(clicks, (std::vector<std::string>{"High", "BelowAll"}));

    // A clear full-screen backdrop swallows every touch below it, while it is a raycast target
    // and no group above it refuses raycasts.
    clicks.clear();
    Image* backdrop = MakeImage(front, "Backdrop", "", {720, 1280});
    backdrop->SetColor({0, 0, 0, 0});
    Frame();
    Tap(Px({360, 640}));
    EXPECT_TRUE(clicks.empty());
    backdrop->SetRaycastTarget(false);
    Tap(Px({360, 640}));
    backdrop->SetRaycastTarget(true);
    front->AddBehaviour<CanvasGroup>()->SetBlocksRaycasts(false);
    Tap(Px({360, 640}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"High", "High"}));
}

TEST_F(UiInputTest, ButtonClicksOnlyWhenInteractableAndReleasedOverIt) {
    std::vector<std::string> clicks;
    Node* canvas = MakeCanvas("Canvas", 0);
    Button* button = AddButton(canvas, "Play", {200, 100}, {}, clicks);
    auto normal = Solid("normal"), pressed = Solid("pressed"), disabled = Solid("disabled");
    auto* image = button->node()->GetBehaviour<Image>();
    image->SetSprite(normal);
    button->SetSprites({normal, pressed, disabled});
    Frame();
    const Vec2 at = Px({360, 640}), outside = Px({360, 900});

    Input::QueuePointerDown(at);
    Frame();
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(image->sprite(), pressed);
    Input::QueuePointerMove(outside);  // sliding off shows the normal look again
    Frame();
    EXPECT_EQ(image->sprite(), normal);
    Input::QueuePointerUp(outside);  // released elsewhere: no click
    Frame();
    EXPECT_TRUE(clicks.empty());

    Tap(at);
    EXPECT_EQ(clicks.size(), 1u);

    button->SetInteractable(false);
    Frame();
    EXPECT_EQ(image->sprite(), disabled);
    Tap(at);
    EXPECT_EQ(clicks.size(), 1u);

    // A group above that is not interactable disables the button as well.
    button->SetInteractable(true);
    auto* group = canvas->AddBehaviour<CanvasGroup>();
    group->SetInteractable(false);
    Frame();
    EXPECT_EQ(button->currentState(), Selectable::State::Disabled);
    Tap(at);
    group->SetInteractable(true);
    Tap(at);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(UiInputTest, DraggingAScrollViewCancelsTheClickOfTheButtonUnderThePointer) {
    std::vector<std::string> clicks;
    Node* canvas = MakeCanvas("Canvas", 0);
    Node* view = MakeRect("View", canvas, {600, 400});
    MakeImage(view, "Background", "", {600, 400})->SetColor({0, 0, 0, 0.5f});
    auto* scroll = view->AddBehaviour<ScrollRect>();
    Node* content = MakeRect("Content", view, {600, 1200}, {0, 0}, kTop);
    scroll->SetContent(RectTransform::Of(content));
    AddButton(content, "Cell", {600, 100}, {0, 0}, clicks, kTop);
    EventSystem::SetDragThreshold(12);
    Frame();
    const Vec2 cell = Px({360, 640 + 200 - 50});

    // Moving less than the threshold is still a tap.
    Drag(cell, cell + Vec2{0, 10}, 2);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_FLOAT_EQ(RectTransform::Of(content)->anchoredPosition().y, 0);

    // Moving further hands the touch to the scroll view: no click, and the list moved up.
    Drag(cell, cell + Vec2{0, 120}, 6);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_GT(RectTransform::Of(content)->anchoredPosition().y, 100);
}

TEST_F(UiInputTest, TogglesFlipOnTapAndAGroupKeepsOneOn) {
    Node* canvas = MakeCanvas("Canvas", 0);
    auto* group = canvas->AddBehaviour<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        Image* pad = MakeImage(canvas, "Tab" + std::to_string(i), "", {200, 80}, {-240.f + 240.f * i, 0});
        auto* t = pad->node()->AddBehaviour<Toggle>();
        t->SetTargetGraphic(pad);
        Node* check = MakeRect("Check", pad->node(), {40, 40});
        t->SetGraphic(check);
        t->SetGroup(group);
        t->onValueChanged.Subscribe(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        tabs.push_back(t);
    }
    tabs[0]->SetIsOn(true);
    Frame();
    EXPECT_TRUE(tabs[0]->node()->Find("Check")->activeSelf());
    EXPECT_FALSE(tabs[1]->node()->Find("Check")->activeSelf());

    Tap(Px({360, 640}));        // the middle tab
    Tap(Px({360, 640}));        // tapping the tab that is on leaves it on
    Tap(Px({360 + 240, 640}));  // the right tab
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "1+", "1-", "2+"}));
    EXPECT_EQ(group->ActiveToggle(), tabs[2]);

    // A lone toggle switches off again; while not interactable it ignores taps.
    Toggle* lone = tabs[2];
    lone->SetGroup(nullptr);
    Tap(Px({360 + 240, 640}));
    EXPECT_FALSE(lone->isOn());
    lone->SetInteractable(false);
    Tap(Px({360 + 240, 640}));
    EXPECT_FALSE(lone->isOn());
}
