// The art showcase: its two pages put every brick kind, colour and event mark and every buff tile
// on the field through the game's own field code, each with a shown scene object once the opening
// has run; the command line selects the page.
#include <gtest/gtest.h>

#include <set>

#include "app/CommandLine.h"
#include "app/ShowcaseScene.h"
#include "field/GameBombBrick.h"
#include "field/GameBrickItem.h"
#include "field/GameBuffItem.h"
#include "field/GameGuardBrick.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "progression/ControllerIngame.h"
#include "tables/IngameData.h"

namespace {

// Sets are used because a page may show the same kind several times; the tests only ask whether
// each kind appears.
struct Shown {
    std::set<BRICK_SHAPE> shapes;
    std::set<BRICK_COLOR_TYPE> colours;  // of one-cell squares
    std::set<BRICK_EVENT_TYPE> events;
    std::set<BUFF_TYPE> buffs;
    int hidden = 0;  // tiles whose scene object is missing or not shown
};

// Runs the page's opening and bomb flight to their end, then reads the field.
Shown RunPage(int page) {
    // The world is emptied first so that nodes of an earlier page or test do not run along with
    // this one.
    platform::World::Reset();
    Shown shown;
    // A page that cannot be built gives empty sets and hidden = 0, so a test must check the sets
    // too: hidden == 0 alone would also hold for an empty field.
    if (!app::ShowcaseScene::Build(page)) return shown;
    // 300 steps of 1/60 s are five seconds of game time.
    for (int i = 0; i < 300; ++i) platform::World::Get().RunFrame(1.f / 60.f);
    const auto& data = Data::Ingame();
    for (const auto& column : data.m_arrayTiles) {
        for (const auto& tile : column) {
            if (!tile) continue;
            if (auto* brick = tile->As<BaseBrickData>()) {
                shown.shapes.insert(brick->type);
                // Colours and event marks are collected only from square bricks that hold normal
                // brick data; a mark on another shape is not counted.
                if (brick->type == BRICK_SHAPE::square && brick->As<GameNormalBrickData>()) {
                    shown.colours.insert(brick->As<GameNormalBrickData>()->color);
                    shown.events.insert(brick->eventType);
                }
                GameBrickItem* item = brick->brickItem.get();
                bool visible = item && item->node()->activeInHierarchy();
                // A bomb's node can be active while its m_transRoot is switched off, so a bomb
                // counts as shown only when both are on.
                if (auto* bomb = dynamic_cast<GameBombBrick*>(item))
                    visible = visible && bomb->m_transRoot->activeSelf();
                if (!visible) ++shown.hidden;
            } else if (auto* buff = tile->As<GameBuffData>()) {
                shown.buffs.insert(buff->type);
                if (!buff->buffItem || !buff->buffItem->node()->activeInHierarchy()) ++shown.hidden;
            }
        }
    }
    return shown;
}

class ShowcaseSceneTest : public ::testing::Test {
protected:
    // RunPage resets the world but not the round's data, so without this the tiles of one page
    // would still be there for the next test.
    void TearDown() override {
        platform::World::Reset();
        Data::ResetIngame();
    }
};

TEST_F(ShowcaseSceneTest, TheBrickPageShowsEveryKindColourAndEventMark) {
    const Shown shown = RunPage(1);
    EXPECT_EQ(shown.hidden, 0);
    // The loop walks the enum by number from 0 to bomb, so a shape added after bomb would not be
    // checked until this bound is moved.
    for (int t = 0; t <= static_cast<int>(BRICK_SHAPE::bomb); ++t)
        EXPECT_TRUE(shown.shapes.count(static_cast<BRICK_SHAPE>(t))) << "shape " << t;
    // MAX is the number of colours, so a set of that size has each of them once.
    EXPECT_EQ(shown.colours.size(), static_cast<size_t>(BRICK_COLOR_TYPE::MAX));
    for (int e = 0; e <= static_cast<int>(BRICK_EVENT_TYPE::saw_left); ++e)
        EXPECT_TRUE(shown.events.count(static_cast<BRICK_EVENT_TYPE>(e))) << "event " << e;
    // Both states of the bricks that change every turn.
    int open = 0, closed = 0, solid = 0, seeThrough = 0;
    // RunPage leaves the field in place, so the turn-dependent state can be read here, after its
    // 300 frames.
    for (const auto& column : Data::Ingame().m_arrayTiles) {
        for (const auto& tile : column) {
            if (auto* shutter = tile ? tile->As<GameOpenCloseBrickData>() : nullptr)
                ++(shutter->isOpen ? open : closed);
            if (auto* glass = tile ? tile->As<GameTransparentBrickData>() : nullptr)
                ++(glass->isTransparent ? seeThrough : solid);
        }
    }
    // Exactly one brick is expected in each state; comparing all four counts at once prints them
    // together on failure.
    EXPECT_EQ(std::vector<int>({open, closed, solid, seeThrough}), std::vector<int>({1, 1, 1, 1}));
}

TEST_F(ShowcaseSceneTest, TheTilePageShowsEveryBuffTileAndTheGuardBricks) {
    const Shown shown = RunPage(2);
    EXPECT_EQ(shown.hidden, 0);
    for (int b = 0; b <= static_cast<int>(BUFF_TYPE::SPLASH_BALL); ++b)
        EXPECT_TRUE(shown.buffs.count(static_cast<BUFF_TYPE>(b))) << "buff " << b;
    // The guard bricks are not tiles of the field, so no brick shape is collected on this page and
    // the flag below stands for them.
    EXPECT_TRUE(shown.shapes.empty());
    EXPECT_TRUE(Data::Ingame().enableGuardBrick);
}

TEST_F(ShowcaseSceneTest, TheCommandLineChoosesAPage) {
    struct Case {
        const char* arg;
        int page;
        bool error;
    };
    // Without a value the option means page 1. Values just outside the range, 0 and 3, and a word
    // must give an error; the page is then not compared.
    for (Case c :
         {Case{"--showcase", 1, false}, Case{"--showcase=2", 2, false}, Case{"--showcase=0", 0, true},
          Case{"--showcase=3", 0, true}, Case{"--showcase=two", 0, true}}) {
        app::ParseResult r = app::ParseCommandLine({c.arg});
        EXPECT_EQ(!r.error.empty(), c.error) << c.arg;
        if (!c.error) EXPECT_EQ(r.options.showcase, c.page) << c.arg;
    }
    EXPECT_FALSE(app::ShowcaseScene::Build(3));
}

}  // namespace
