// Open shop and reward popups take the new language's texts when the player changes it, and the
// decorations beside a text follow the text as it is drawn.
#include "Lobby1Fixture.h"
#include "platform/ui/Image.h"
#include "progression/ControllerSetting.h"
#include "screens/lobby/UIPopupDailyFree.h"
#include "screens/lobby/UIPopupGuideChangeBallSkin.h"
#include "screens/lobby/UIPopupShop.h"
#include "screens/lobby/UIShopTapButton.h"

namespace lobby1test {
namespace {

TEST_F(LobbyPopupTest, OpenPopupsAreTranslatedAgainWhenTheLanguageChanges) {
    UIPopupShop* shop = UIPopupShop::Open(SHOP_TYPE::GEM);
    auto* dailyFree = UIManager::Instance().OpenPopup<UIPopupDailyFree>();
    auto* hint = UIManager::Instance().OpenPopup<UIPopupGuideChangeBallSkin>(0, false, true);
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(dailyFree, nullptr);
    ASSERT_NE(hint, nullptr);
    Frames(2);
    const std::string english = shop->m_arrayTapButton[0]->m_textBtn->text();
    const std::string englishHint = hint->m_textExplain->text();

    Controller::Setting::ChangeLanguage();
    Frames(2);
    ASSERT_NE(TranslateManager::Instance().current(), LANGUAGE_TYPE::EN);
    EXPECT_EQ(shop->m_arrayTapButton[0]->m_textBtn->text(), Tr("Normal42"));
    EXPECT_NE(shop->m_arrayTapButton[0]->m_textBtn->text(), english);
    EXPECT_EQ(dailyFree->m_textTitle->text(), Tr("Normal160"));
    EXPECT_EQ(hint->m_textExplain->text(), Tr("Normal303"));
    EXPECT_NE(hint->m_textExplain->text(), englishHint);
}

// The Arabic font's lines are taller than the title ribbon allows at the title's size, so the
// title is drawn smaller than its preferred width; the gift beside it stays next to the words.
TEST_F(LobbyPopupTest, TheTitleDecorationStandsBesideATitleShrunkToFit) {
    auto* dailyFree = UIManager::Instance().OpenPopup<UIPopupDailyFree>();
    ASSERT_NE(dailyFree, nullptr);
    while (TranslateManager::Instance().current() != LANGUAGE_TYPE::AR) Controller::Setting::ChangeLanguage();
    Frames(2);
    const ui::Text* title = dailyFree->m_textTitle;
    const float box = title->rectTransform()->size().x;
    const float drawn = title->RenderedSize().x;
    ASSERT_LT(drawn + 20, std::min(title->preferredWidth(), box));  // the case this guards
    const float gift = dailyFree->m_rectTitlePresent->size().x;
    EXPECT_FLOAT_EQ(dailyFree->m_rectTitlePresent->anchoredPosition().x, -drawn * 0.5f - gift * 0.5f - 10);
}

}  // namespace
}  // namespace lobby1test
