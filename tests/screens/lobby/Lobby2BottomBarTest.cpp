// The lobby's bottom bar on screens of other shapes.
#include "Lobby2Fixture.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerSetting.h"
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

// Every function button carries a short label; in every language the six share one size and fit
// under their buttons.
TEST_F(BottomBarTest, EachFunctionButtonIsLabelledAtOneSizeThatFitsInEveryLanguage) {
    UILobbyBottom* bar = nullptr;
    {
        World::ConstructionScope scope;  // built as the lobby builds it: started once whole
        bar = UILobbyBottom::Build(ui::MakeCanvas("Canvas", 0));
    }
    Frames(1);
    for (int step = 0; step < 16; ++step) {
        SCOPED_TRACE(static_cast<int>(Data::Setting().settingData.saveData->language));
        const float size = bar->m_arrayTextFunction[0]->ResolvedFontSize();
        EXPECT_GE(size, 15.f);
        for (ui::Text* label : bar->m_arrayTextFunction) {
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(label->text().empty());
            EXPECT_FALSE(label->text().starts_with("No Key_")) << label->text();
            EXPECT_FLOAT_EQ(label->ResolvedFontSize(), size) << label->text();
            EXPECT_LE(label->RenderedSize().x, label->rectTransform()->size().x + 2) << label->text();
        }
        Controller::Setting::ChangeLanguage();
        Frames(1);
    }
}

}  // namespace
}  // namespace lobby2test
