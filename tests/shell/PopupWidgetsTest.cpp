/*
 * Drives popups and small widgets through a running UI manager by tapping points and stepping
 * frames, then reads back their texts, sprites and active flags. A notice is filled right after it
 * opens, takes taps once its opening animation is over, and reports the choice only when its
 * closing animation has ended, so the frame counts between steps matter. The gem counter is
 * checked against balance changes, the tap particle against a stopped game clock. Sounds are
 * counted from the fixture's list, which keeps growing during a test unless it is cleared.
 */
#include "UIManagerFixture.h"
#include "platform/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ControllerUser.h"
#include "shell/UIButtonParticle.h"
#include "shell/UIGem.h"
#include "shell/UIPopupExclamation.h"
#include "shell/UIPopupNotice.h"

using namespace uimanagertest;

namespace {

// Where a notice button sits on the reference canvas (the body is centred on the screen).
constexpr Vec2 kOk{360, 640 - 185};
constexpr Vec2 kYes{360 - 135, 640 - 185};

int Count(const std::vector<SOUND_EFFECT_TYPE>& effects, SOUND_EFFECT_TYPE type) {
    return static_cast<int>(std::count(effects.begin(), effects.end(), type));
}

}  // namespace

TEST_F(UIManagerTest, NoticeWithOkCallsItsListenerOnceAfterTheCloseAnimation) {
    int ok = 0, closed = 0;
    auto* notice = Manager().OpenPopup<UIPopupNotice>();
    ASSERT_NE(notice, nullptr);
    notice->SetData(
        true, "Sold out", "Come back tomorrow", {}, {}, [&] { ++ok; }, [&] { ++closed; });
    EXPECT_TRUE(notice->m_btnOK->node()->activeSelf());
    EXPECT_FALSE(notice->m_btnYes->node()->activeSelf());
    EXPECT_FALSE(notice->m_btnNo->node()->activeSelf());
    EXPECT_EQ(notice->m_textTitle->text(), "Sold out");
    EXPECT_EQ(notice->m_textOK->text(), TranslateManager::Instance().GetTranslateText("Normal09"));

    Tap(kOk);  // still opening: the button is not wired yet
    EXPECT_EQ(Count(sound.effects, SOUND_EFFECT_TYPE::button), 0);
    // Twenty-five frames outlast the opening animation, so the point that was dead above now hits
    // a wired button.
    Frames(25);
    Tap(kOk);
    EXPECT_EQ(Count(sound.effects, SOUND_EFFECT_TYPE::button), 1);
    EXPECT_EQ(notice->m_selectType, UIPopupNotice::SELECT_TYPE::OK);
    EXPECT_EQ(ok, 0);  // the choice acts when the close animation has ended
    Frames(15);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(Manager().GetOpenPopup<UIPopupNotice>(), nullptr);
    // The notice is gone, so a tap at its old place must not reach the listener a second time.
    Tap(kOk);
    EXPECT_EQ(ok, 1);
}

TEST_F(UIManagerTest, NoticeQuestionLabelsItsButtonsAndTheBackKeyClosesSilently) {
    int yes = 0, no = 0, closed = 0;
    // The title is given as a translation key, while "Keep" is shown as it stands. No label is
    // passed for the No button, which falls back to the text of Normal12.
    auto* notice = UIPopupNotice::ShowQuestion(
        "Normal99", "Normal95", [&] { ++yes; }, [&] { ++no; }, "Keep");
    ASSERT_NE(notice, nullptr);
    notice->m_actionClose = [&] { ++closed; };
    TranslateManager& t = TranslateManager::Instance();
    EXPECT_EQ(notice->m_textTitle->text(), t.GetTranslateText("Normal99"));
    EXPECT_EQ(notice->m_textYes->text(), "Keep");
    EXPECT_EQ(notice->m_textNo->text(), t.GetTranslateText("Normal12"));
    EXPECT_FALSE(notice->m_btnOK->node()->activeSelf());

    Frames(25);
    Manager().AndroidBackKey();
    Frames(15);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(yes + no, 0);
    EXPECT_TRUE(sound.effects.empty());

    // Opened again, the same instance takes the new choice.
    EXPECT_EQ(UIPopupNotice::ShowQuestion(
                  "Normal99", "Normal95", [&] { ++yes; }, [&] { ++no; }),
              notice);
    Frames(25);
    // closed still holds 1 from the back key, so the last check shows that answering Yes adds no
    // close call.
    Tap(kYes);
    Frames(15);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(UIManagerTest, ExclamationPicksItsIconByComboAndClosesAfterItsGameTime) {
    // The pairs sit on both sides of each limit: 25 is the last combo for icon 0, 30 for icon 1
    // and 35 for icon 2. From 36 on it is icon 3, still so at 120.
    for (auto [combo, icon] : std::vector<std::pair<int, int>>{
             {0, 0}, {25, 0}, {26, 1}, {30, 1}, {31, 2}, {35, 2}, {36, 3}, {120, 3}})
        EXPECT_EQ(UIPopupExclamation::IconIndex(combo), icon) << combo;

    StartIn<SceneOne>();
    auto* popup = Manager().OpenPopup<UIPopupExclamation>(0, false, true);
    ASSERT_NE(popup, nullptr);
    // Combo 33 lies between 31 and 35, which selects sprite 2. The image then takes half of that
    // sprite's width, so its size follows the chosen icon.
    popup->SetData(33);
    EXPECT_EQ(popup->m_imgIcon->sprite(), popup->m_arraySpriteExclamation[2]);
    EXPECT_NEAR(popup->m_imgIcon->rectTransform()->size().x,
                popup->m_arraySpriteExclamation[2]->width() / 2.f, 0.01f);
    EXPECT_EQ(Count(sound.effects, SOUND_EFFECT_TYPE::exclamation), 1);
    Events().clear();
    Tap({360, 200});  // a clear, see-through backdrop: the scene still takes touches
    EXPECT_EQ(Events(), (std::vector<std::string>{"TestSceneOne button"}));

    Time::SetTimeScale(0);  // paused: it stays
    Frames(240);
    EXPECT_EQ(Manager().GetCurrentOpenPopup(), popup);
    Time::SetTimeScale(1);
    // The 240 paused frames used up none of the display time: counted from here, the popup is
    // still open after 95 frames and gone after 107.
    Frames(95);
    EXPECT_EQ(Manager().GetCurrentOpenPopup(), popup);
    Frames(12);
    EXPECT_EQ(Manager().GetCurrentOpenPopup(), nullptr);
}

TEST_F(UIManagerTest, GemCounterFollowsTheBalanceAndMarksEachChange) {
    Node* canvas = ui::MakeCanvas("Canvas", 0);
    Node* anchor = ui::MakeRect("GemAnchor", canvas, {10, 10}, {-150, -60}, {1, 1});
    int shops = 0;
    UIGem::SetOpenShopAction([&] { ++shops; });
    UIGem* gem = UIGem::Attach(anchor, true);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->node()->parent(), anchor);
    Frame();
    EXPECT_EQ(gem->m_textGemCount->text(), "0");
    EXPECT_FALSE(gem->m_objChangeGem->activeSelf());

    // The mark shows the signed difference from the remembered balance, with no plus sign for a
    // gain: 0 to 20 gives "20", then 20 to 15 gives "-5".
    Controller::User::AddGem(20);
    EXPECT_EQ(gem->m_textGemCount->text(), "20");
    EXPECT_TRUE(gem->m_objChangeGem->activeSelf());
    EXPECT_EQ(gem->m_textChangeGem->text(), "20");
    Controller::User::AddGem(-5);
    EXPECT_EQ(gem->m_textGemCount->text(), "15");
    EXPECT_EQ(gem->m_textChangeGem->text(), "-5");

    // Without the change effect only the count follows; the mark and the remembered count stay.
    gem->m_isChangeEffect = false;
    Controller::User::AddGem(10);
    EXPECT_EQ(gem->m_textGemCount->text(), "25");
    EXPECT_EQ(gem->m_textChangeGem->text(), "-5");
    EXPECT_EQ(gem->m_prevGem, 15);
    gem->m_isChangeEffect = true;
    // Adding nothing still notifies the counter. The balance is 25 and the remembered count 15, so
    // the mark reads 25 - 15 = 10 and takes in the change made while the effect was off.
    Controller::User::AddGem(0);
    EXPECT_EQ(gem->m_textChangeGem->text(), "10");

    // The shop button: sound and the shop; hidden where a popup has no shop.
    Vec2 shop = ui::RectTransform::Of(gem->m_btnShop->node())->ScreenBounds().Center();
    Input::QueuePointerDown(shop);
    Frame();
    Input::QueuePointerUp(shop);
    Frame();
    EXPECT_EQ(shops, 1);
    EXPECT_EQ(Count(sound.effects, SOUND_EFFECT_TYPE::button), 1);
    gem->SetShopButton(false);
    EXPECT_FALSE(gem->m_btnShop->node()->activeSelf());

    // Hidden, it stops listening; shown again, it shows the balance it missed.
    anchor->SetActive(false);
    Controller::User::AddGem(5);
    EXPECT_EQ(gem->m_textGemCount->text(), "25");
    // Becoming active reads the balance again, 25 + 5 = 30, and switches the mark off, so gems
    // added while hidden are not shown as a change.
    anchor->SetActive(true);
    EXPECT_EQ(gem->m_textGemCount->text(), "30");
    EXPECT_FALSE(gem->m_objChangeGem->activeSelf());
    // The action is static and its lambda refers to the local shops counter, so it must not
    // outlive this test.
    UIGem::SetOpenShopAction({});
}

TEST_F(UIManagerTest, ButtonParticleAppearsUnderTheWorldPointAndHidesAfterARealSecond) {
    Node* cam = Node::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    cam->AddBehaviour<Camera>()->SetOrthographicSize(6.4f);  // 75 pixels per unit at 960 high
    UIManager& m = Manager();
    Node* particle = m.m_btnParticle->node();
    EXPECT_FALSE(particle->activeSelf());

    // With game time stopped, only a timer that runs on real time can hide the particle.
    Time::SetTimeScale(0);
    m.ShowButtonParticle({1, 2, 0});
    EXPECT_TRUE(particle->activeSelf());
    Vec3 at = particle->position();
    // The centre of the 540 x 960 screen is (270, 480). One unit right and two up, at 75 pixels
    // each, give (345, 630).
    EXPECT_NEAR(at.x, 270 + 75, 0.01f);
    EXPECT_NEAR(at.y, 480 + 150, 0.01f);
    Frames(40);
    m.ShowButtonParticle({-1, 0, 0});  // a second tap starts the second over
    Frames(40);
    EXPECT_TRUE(particle->activeSelf());
    // 80 frames have passed since the first tap, so a timer that was not restarted would have run
    // out already. These 22 make it 62 since the second tap.
    Frames(22);
    EXPECT_FALSE(particle->activeSelf());
}
