// Open shop and reward popups take the new language's texts when the player changes it.
#include "Lobby1Fixture.h"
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
    const float englishPad = hint->m_rectPad->size().x;
    EXPECT_FLOAT_EQ(englishPad, std::min(hint->m_textExplain->preferredWidth(),
                                         hint->m_textExplain->rectTransform()->size().x) +
                                    UIPopupGuideChangeBallSkin::kPadMargin);

    Controller::Setting::ChangeLanguage();
    Frames(2);
    ASSERT_NE(TranslateManager::Instance().current(), LANGUAGE_TYPE::EN);
    EXPECT_EQ(shop->m_arrayTapButton[0]->m_textBtn->text(), Tr("Normal42"));
    EXPECT_NE(shop->m_arrayTapButton[0]->m_textBtn->text(), english);
    EXPECT_EQ(dailyFree->m_textTitle->text(), Tr("Normal160"));
    EXPECT_EQ(hint->m_textExplain->text(), Tr("Normal303"));
    EXPECT_FLOAT_EQ(hint->m_rectPad->size().x, std::min(hint->m_textExplain->preferredWidth(),
                                                        hint->m_textExplain->rectTransform()->size().x) +
                                                   UIPopupGuideChangeBallSkin::kPadMargin);
}

}  // namespace
}  // namespace lobby1test
