// The sprite catalogue's path rules, and that its paths load real pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Sprite.h"
#include "shell/SpriteManager.h"

namespace {

// Checks the sprite catalogue in two stages: the path strings alone, then the loading of pictures
// behind some of those paths. The first test builds its PathCase rows by calling the path
// functions and compares them in one loop. The second goes through the loading functions and
// expects a false result for values without a picture, with nothing written to the log. An empty
// path is the expected answer for such values.
struct PathCase {
    // Held as a std::string so that EXPECT_EQ compares characters; two const char* values would be
    // compared by address.
    std::string got;
    const char* expected;
};

TEST(SpriteManagerPaths, FollowTheCatalogueRules) {
    using namespace SpriteManager;
    using S = BRICK_SHAPE;
    using C = BRICK_COLOR_TYPE;
    using E = BRICK_EVENT_TYPE;
    using B = BUFF_TYPE;
    // In a brick path the first number follows the colour and the second the shape: red
    // open_and_close gives brick_8_1 and blue square gives brick_1_1, sharing the final 1. Help
    // numbers are padded to two digits, so 7 gives 07 while 123 stays whole.
    const std::vector<PathCase> cases = {
        {GetBrickPath(S::square, C::blue), "block/brick_1_1"},
        {GetBrickPath(S::diamond, C::yellow), "block/brick_9_4"},
        {GetBrickPath(S::circle, C::mint), "block/brick_4_5"},
        {GetBrickPath(S::open_and_close, C::red), "block/brick_8_1"},  // the square's picture
        {GetBrickPath(S::unbreakable, C::green), "block/Unbreakable"},
        {GetBrickPath(S::transparency, C::green), "block/Transparancy"},
        {GetBrickPath(S::bomb, C::green), "block/Dynamite"},
        {GetSplashPath(S::square), "block/SkillEffect01"},
        {GetSplashPath(S::open_and_close), "block/SkillEffect01"},
        {GetSplashPath(S::transparency), "block/SkillEffect08"},
        {GetSplashPath(S::unbreakable), ""},
        {GetBuffPath(B::ADD_BALL_1), "buffbrick/buff_01"},
        {GetBuffPath(B::SPLASH_BALL), "buffbrick/buff_25"},
        {GetBuffPath(B::NONE), ""},
        {GetBrickEventPath(E::missile), "eventbrick/event_05"},
        {GetBrickEventPath(E::bomb_x), "eventbrick/event_01"},
        {GetBrickEventPath(E::bomb_up_down), "eventbrick/event_01"},
        {GetBrickEventPath(E::saw_left), "eventbrick/event_17"},
        {GetBrickEventPath(E::NONE), ""},
        {GetReadyBuffPath(B::LASER_UPDOWN), "ready/buff_02"},
        {GetReadyBuffPath(B::ADD_BALL_3), "ready/buff_00"},
        {GetReadyBuffPath(B::ADD_BALL_1), "ready/buff_00"},
        {GetReadyBuffPath(B::SPLASH_BALL), "ready/buff_24"},
        {GetReadyEventBrickPath(E::bomb), "ready/event_00"},
        {GetReadyEventBrickPath(E::key), "ready/event_12"},
        {GetReadyEventBrickPath(E::NONE), ""},
        {GetItemPath(ITEM_TYPE::REDUCE_HP), "item/item_icon_01"},
        {GetItemPath(ITEM_TYPE::GUADIAN_BRICK), "item/item_icon_04"},
        {GetStartItemPath(0), "item/starItem_icon_01"},
        {GetBallIconPath(0), "balls/ball_00"},
        {GetBallIconPath(14), "balls/ball_14"},
        {GetCoinIconPath(3), "gems/gem3"},
        {GetMusicIconPath(2, true), "music/guitar2"},
        {GetMusicIconPath(12, false), "music/guitar12_black"},
        {GetHelpIconPath(7), "help/07"},
        {GetHelpIconPath(123), "help/123"},
        {GetFlagPath("kr"), "flag/KR"},
        {GetFlagPath("Us"), "flag/US"},
        // Codes that are not plain letters could name a path outside the flag folder.
        {GetFlagPath(""), ""},
        {GetFlagPath("../x"), ""},
        {GetFlagPath("k/r"), ""},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong row.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(SpriteManagerLoad, LoadsThePicturesAndNothingForValuesWithoutOne) {
    using namespace SpriteManager;
    auto brick = GetBrick(BRICK_SHAPE::open_and_close, BRICK_COLOR_TYPE::red);
    // ASSERT ends the test on an empty result, before brick is dereferenced.
    ASSERT_TRUE(brick);
    EXPECT_EQ(brick->path(), "block/brick_8_1");
    EXPECT_TRUE(GetBrickEvent(BRICK_EVENT_TYPE::bomb_x));
    EXPECT_TRUE(GetStartItem_2(START_ITEM_TYPE::SPLASH));
    EXPECT_EQ(GetStartItem_2(START_ITEM_TYPE::SPLASH)->path(), "item/starItem_icon_03");
    // The capture starts after the successful loads, so the emptiness check covers just the three
    // lookups without a picture.
    platform::Log::Capture capture;
    EXPECT_FALSE(GetSplash(BRICK_SHAPE::unbreakable));
    EXPECT_FALSE(GetBrickEvent(BRICK_EVENT_TYPE::NONE));
    EXPECT_FALSE(GetFlag("../../etc"));
    EXPECT_TRUE(capture.Lines().empty()) << "no lookup is made for a value without a picture";
}

}  // namespace
