// The lobby's bottom bar on screens of other shapes.
#include "Lobby2Fixture.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "screens/lobby/UILobbyBottom.h"

namespace lobby2test {
namespace {

using BottomBarTest = LobbyMenuTest;

// The bar is laid out 720 units wide; a screen narrower than 9:16 has fewer units across, and the
// outer buttons (shop, level list) would stand partly off the screen.
TEST_F(BottomBarTest, TheBarShrinksToANarrowScreenAndKeepsItsSizeOnAWideOne) {
    Node* canvas = ui::MakeCanvas("Canvas", 0);
    UILobbyBottom* bar = UILobbyBottom::Build(canvas);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->node()->localScale().x, 1);  // 9:16: exactly the reference width

    Screen::SetSize(1080, 2340);
    Frames(1);
    const float pixels = 720 * bar->node()->localScale().x * ui::Canvas::RootOf(canvas)->scaleFactor();
    EXPECT_NEAR(pixels, 1080, 1);

    Screen::SetSize(900, 1200);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->node()->localScale().x, 1);
}

}  // namespace
}  // namespace lobby2test
