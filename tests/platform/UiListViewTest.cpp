#include <set>
#include <string>

#include "UiTestScene.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

using namespace platform;
using namespace platform::ui;
using uitest::UiTest;

namespace {

int g_made = 0;

struct RowCell : ListCellView {
    Text* label = nullptr;
    int refreshed = 0;
    void RefreshCellView() override { ++refreshed; }
};

struct Rows : IListViewDataSource {
    int count = 1000;
    int GetNumberOfCells(ListView&) override { return count; }
    float GetCellViewSize(ListView&, int) override { return 100; }
    ListCellView* GetCellView(ListView& list, int dataIndex, int) override {
        auto* cell = static_cast<RowCell*>(list.GetCellView("UiTestRow"));
        cell->label->SetText("Row " + std::to_string(dataIndex));
        return cell;
    }
};

class UiListViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        g_made = 0;
        Templates::Register("UiTestRow", [](Node* parent) {
            ++g_made;
            Node* n = MakeRect("Row", parent, {0, 100});
            auto* cell = n->AddBehaviour<RowCell>();
            cell->label = MakeText(n, "Label", "", 30, {500, 80});
            return n;
        });
        Node* canvas = MakeCanvas("Canvas", 0);
        Node* view = MakeRect("List", canvas, {600, 400});
        view->AddBehaviour<Image>()->SetColor({0, 0, 0, 0});  // takes the touches between cells
        scroll = view->AddBehaviour<ScrollRect>();
        Node* content = MakeRect("Content", view, {600, 0}, {}, kTop);
        scroll->SetContent(RectTransform::Of(content));
        list = view->AddBehaviour<ListView>();
        list->SetDataSource(&rows);
        list->ReloadData();
    }
    std::set<int> Shown() const {
        std::set<int> s;
        for (ListCellView* c : list->activeCells()) s.insert(c->dataIndex);
        return s;
    }
    std::string LabelOf(int dataIndex) const {
        for (ListCellView* c : list->activeCells())
            if (c->dataIndex == dataIndex) return static_cast<RowCell*>(c)->label->text();
        return "";
    }
    // The cell's top edge in the viewport's space (the viewport's top is at +200).
    float TopOf(int dataIndex) const {
        for (ListCellView* c : list->activeCells()) {
            if (c->dataIndex != dataIndex) continue;
            auto* rt = RectTransform::Of(c->node());
            Vec3 top = c->node()->TransformPoint({0, rt->rect().max.y, 0});
            return scroll->node()->InverseTransformPoint(top).y;
        }
        return -1e9f;
    }

    Rows rows;
    ScrollRect* scroll = nullptr;
    ListView* list = nullptr;
};

}  // namespace

TEST_F(UiListViewTest, OnlyVisibleCellsExistAndScrolledOutOnesAreReused) {
    EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(g_made, 4);
    EXPECT_EQ(LabelOf(3), "Row 3");
    EXPECT_NEAR(TopOf(0), 200, 0.01f);
    EXPECT_FLOAT_EQ(list->ContentLength(), 100000);

    list->SetScrollPosition(250);  // rows 2..6 are (partly) in view; 0 and 1 are handed out again
    EXPECT_EQ(Shown(), (std::set<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(g_made, 5);
    EXPECT_EQ(LabelOf(6), "Row 6");
    EXPECT_NEAR(TopOf(4), 200 - (400 - 250), 0.01f);

    list->JumpToDataIndex(998);  // as far as the list goes: the last four rows
    EXPECT_EQ(Shown(), (std::set<int>{996, 997, 998, 999}));
    EXPECT_EQ(g_made, 5);
    EXPECT_NEAR(list->ScrollPosition(), 100000 - 400, 0.01f);

    list->JumpToDataIndex(500, 0.5f, 0.5f);  // row 500's middle in the viewport's middle
    EXPECT_NEAR(list->ScrollPosition(), 500 * 100 + 50 - 200, 0.01f);
    EXPECT_NEAR(TopOf(500), 50, 0.01f);

    list->RefreshActiveCellViews();
    for (ListCellView* c : list->activeCells()) EXPECT_EQ(static_cast<RowCell*>(c)->refreshed, 1);
}

TEST_F(UiListViewTest, ReloadFollowsTheCountAndJumpsClampToTheEnds) {
    list->JumpToDataIndex(700);
    rows.count = 3;  // shorter than the viewport
    list->ReloadData();
    EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
    list->JumpToDataIndex(100);  // past the end of a short list: stays at the start
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
    EXPECT_EQ(g_made, 4);  // nothing new was made: hidden cells were enough

    rows.count = 0;
    list->ReloadData();
    EXPECT_TRUE(list->activeCells().empty());
    EXPECT_EQ(list->recycledCount(), 4);

    rows.count = 50;
    list->ReloadData(1);  // at the end
    EXPECT_EQ(Shown(), (std::set<int>{46, 47, 48, 49}));
}

TEST_F(UiListViewTest, DragsScrollWithInertiaOnRealTimeAndSpringBackPastTheEnds) {
    Time::SetTimeScale(0);  // a list in a popup opened over the paused round
    Frame();
    const Vec2 middle{270, 480};
    // A quick flick upwards: the content follows the finger, then keeps going after the release.
    Drag(middle, middle + Vec2{0, 150}, 3);
    float released = list->ScrollPosition();
    EXPECT_GT(released, 150);
    Frames(10);
    float coasted = list->ScrollPosition();
    EXPECT_GT(coasted, released + 20);
    Frames(300);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
    EXPECT_GE(Shown().size(), 4u);
    EXPECT_LE(Shown().size(), 5u);

    // Pulled down past the start, it springs back to the start.
    list->SetScrollPosition(0);
    Drag(middle, middle - Vec2{0, 90}, 3);
    EXPECT_LT(list->ScrollPosition(), -10);
    Frames(120);
    EXPECT_NEAR(list->ScrollPosition(), 0, 0.5f);
    Time::SetTimeScale(1);
}
