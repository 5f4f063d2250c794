// The music list (buying with and without enough gems, choosing a track), the track
// announcement, and the help pages.
#include "Lobby2Fixture.h"
#include "screens/lobby/UIHelpItem.h"
#include "screens/lobby/UIMusicItem.h"
#include "screens/lobby/UIPopupHelp.h"
#include "screens/lobby/UIPopupMusic.h"
#include "screens/lobby/UIPopupOpenMusic.h"
#include "screens/lobby/UIPopupShop.h"

namespace lobby2test {
namespace {

// Drives the music list, the track announcement and the help pages with taps, the back key and
// queued pointer drags, then checks both the widgets and the records behind them. The music tests
// share a starting point with one track playing, one for sale and one locked; a purchase passes
// through the user's gems, the track's state, the selected track and the sound recorder before the
// cells show it. The help tests follow a page index and the strip that slides after it, so
// positions are read only once enough frames have run.
class MusicListTest : public LobbyMenuTest {
protected:
    // The base SetUp comes first because it resets the tables and builds a new save, which would
    // discard any progress set before it.
    void SetUp() override {
        LobbyMenuTest::SetUp();
        // Track 1 (level 20, 300 gems) can be bought; track 2 (level 60) is still locked.
        CompleteLevelsUpTo(25);
        // CompleteLevelsUpTo writes only level records, so clearing level 20 this way does not
        // open the track and its state is set by hand.
        Data::Music().musicDatas[1].saveData->state = LOCK_STATE::OPEN;
    }
    // Searches the active cells by track index, skipping those with no track bound, and returns
    // nullptr if the track is not in view. Tests look the cell up again after a change instead of
    // keeping a pointer, because the list may rebind its cells.
    static UIMusicItem* CellOf(UIPopupMusic* popup, int index) {
        for (ui::ListCellView* cell : popup->scroller->activeCells()) {
            auto* item = static_cast<UIMusicItem*>(cell);
            if (item->m_musicData && item->m_musicData->index == index) return item;
        }
        return nullptr;
    }
    // The index must exist in the music table, since the result is dereferenced unchecked.
    static MusicData& Track(int index) { return *Data::Music().GetMusicData(index); }
};

TEST_F(MusicListTest, CellsShowWhatEachTrackIsToThePlayer) {
    auto* popup = OpenAndWait<UIPopupMusic>();
    EXPECT_EQ(popup->m_textTitle->text(), T("Normal242"));
    EXPECT_EQ(popup->scroller->NumberOfCells(), static_cast<int>(Data::Music().musicDatas.size()));
    UIMusicItem* playing = CellOf(popup, 0);
    UIMusicItem* buyable = CellOf(popup, 1);
    UIMusicItem* locked = CellOf(popup, 2);
    ASSERT_TRUE(playing && buyable && locked);
    EXPECT_TRUE(Shown(playing->m_objSelected));
    EXPECT_TRUE(Shown(playing->m_objActiveEffect));
    // Track 0 is owned as well as playing, but the selected mark takes the place of the owned one;
    // once track 1 is chosen, the owned mark appears here.
    EXPECT_FALSE(Shown(playing->m_objComplete));
    EXPECT_EQ(playing->m_imgPad->sprite(), playing->m_spriteSelectedPad);
    EXPECT_TRUE(Shown(buyable->m_objOpen));
    EXPECT_EQ(buyable->m_textPrice->text(), "300");
    EXPECT_EQ(buyable->m_imgStatePad->sprite(), buyable->m_spriteNotOpenPad);
    EXPECT_TRUE(Shown(locked->m_objLock));
    EXPECT_EQ(locked->m_textOpenLevel->text(), T("Normal23") + " 60");
    EXPECT_EQ(locked->m_imgMusic->sprite()->path(), "music/guitar3_black");
    // The price and its gem icon are centred together, the icon left of the text.
    EXPECT_LT(buyable->m_rectOpenGemIcon->anchoredPosition().x, 0);
    EXPECT_GT(ui::RectTransform::Of(buyable->m_textPrice->node())->anchoredPosition().x, 0);
}

TEST_F(MusicListTest, BuyingChecksTheGemsFirstAndTheBoughtTrackPlays) {
    auto* popup = OpenAndWait<UIPopupMusic>();
    // One gem below the price of 300, the closest amount that must still be refused; exactly 300
    // is accepted later and leaves 0.
    User().gem = 299;
    Tap(CellOf(popup, 1)->m_btnMusic);
    EXPECT_EQ(User().gem, 299) << "nothing is paid";
    EXPECT_EQ(Track(1).saveData->state, LOCK_STATE::OPEN);
    auto* shop = Open<UIPopupShop>();
    ASSERT_NE(shop, nullptr) << "too few gems open the gem shop";
    EXPECT_EQ(shop->m_type, SHOP_TYPE::GEM);
    // Back to the list (the shop may leave its gem offer open behind it).
    while (UIManager::Instance().GetCurrentOpenPopup() != popup)
        UIManager::Instance().ClosePopup(UIManager::Instance().GetCurrentOpenPopup());
    Frame();

    User().gem = 300;
    Tap(CellOf(popup, 1)->m_btnMusic);
    EXPECT_EQ(User().gem, 0);
    EXPECT_EQ(Track(1).saveData->state, LOCK_STATE::COMPLETE);
    EXPECT_EQ(User().selectMusic, 1);
    ASSERT_FALSE(sound.tracks.empty());
    EXPECT_EQ(sound.tracks.back(), Track(1).bgm);
    EXPECT_NE(std::find(events.begin(), events.end(), "UseGem music_1"), events.end());
    // Gives the list time to refresh its cells before they are read.
    Frames(2);
    EXPECT_TRUE(Shown(CellOf(popup, 1)->m_objSelected)) << "the cells follow the change";
    EXPECT_TRUE(Shown(CellOf(popup, 0)->m_objComplete));

    // Tapping an owned track chooses it and plays it; a locked one does nothing.
    sound.tracks.clear();
    Tap(CellOf(popup, 0)->m_btnMusic);
    EXPECT_EQ(User().selectMusic, 0);
    // Comparing the whole list, emptied just before, also proves that the track was started only
    // once.
    EXPECT_EQ(sound.tracks, (std::vector<SOUND_BGM_TYPE>{Track(0).bgm}));
    sound.effects.clear();
    Tap(CellOf(popup, 2)->m_btnMusic);
    EXPECT_EQ(sound.Count(SOUND_EFFECT_TYPE::button), 1);
    EXPECT_EQ(Track(2).saveData->state, LOCK_STATE::CLOSE);
    EXPECT_EQ(User().selectMusic, 0);

    // Closing clears the new-track mark.
    Data::Music().enableAlert = true;
    Tap(popup->m_btnClose);
    ASSERT_TRUE(WaitClosed<UIPopupMusic>());
    EXPECT_FALSE(Data::Music().enableAlert);
}

TEST_F(MusicListTest, TheAnnouncementShowsTheTracksOwnPictureAndRunsItsCloseActionAfterClosing) {
    int closed = 0;
    ASSERT_TRUE(UIPopupOpenMusic::Open(&Track(1), [&closed] { ++closed; }));
    auto* popup = Open<UIPopupOpenMusic>();
    WaitOpen(popup);
    EXPECT_EQ(sound.Count(SOUND_EFFECT_TYPE::rewardPopup), 1);
    EXPECT_EQ(popup->m_imgIcon->sprite()->path(), "music/guitar1");
    EXPECT_EQ(popup->m_textExplain->text(), T("Normal251"));
    EXPECT_TRUE(UIManager::Instance().AndroidBackKey());
    // Checked before any further frame is run, so an action fired directly by the back key would
    // already show here.
    EXPECT_EQ(closed, 0) << "not before the close animation has ended";
    ASSERT_TRUE(WaitClosed<UIPopupOpenMusic>());
    EXPECT_EQ(closed, 1);
}

class HelpTest : public LobbyMenuTest {};

TEST_F(HelpTest, PagesStepOneAtATimeWithTheArrowsAndShowTheTableInOrder) {
    auto* help = OpenAndWait<UIPopupHelp>();
    // Refers to the runtime records, so it is used only before Data::LoadData rebuilds them; later
    // checks ask Data::Help() again.
    const auto& pages = Data::Help().helpDatas;
    ASSERT_EQ(help->pageCount(), static_cast<int>(pages.size()));
    // Two steps forward must land on index 2, which takes at least three pages.
    ASSERT_GT(help->pageCount(), 2);
    EXPECT_EQ(help->m_textTitle->text(), T("Normal305"));
    EXPECT_EQ(help->m_arrayHelpItems[1]->m_textTitle->text(), T(pages[1].name));
    EXPECT_EQ(help->m_arrayHelpItems[1]->m_textExplain->text(), T(pages[1].explain));
    EXPECT_EQ(help->m_arrayHelpItems[1]->m_imgIcon->sprite()->path(), "help/01");
    EXPECT_EQ(help->pageIndex(), 0);
    EXPECT_FALSE(help->m_btnPrev->interactable());
    EXPECT_EQ(help->m_textPage->text(), "1 / " + std::to_string(pages.size()));

    auto* strip = ui::RectTransform::Of(help->m_transRootItem);
    Tap(help->m_btnNext);
    Tap(help->m_btnNext);
    EXPECT_EQ(help->pageIndex(), 2);
    Frames(30);  // the strip slides there on real time
    // The strip moves left by one page width per index, so page 2 rests at minus two widths.
    EXPECT_FLOAT_EQ(strip->anchoredPosition().x, -2 * UIHelpItem::kPageWidth);
    Tap(help->m_btnPrev);
    Frames(30);
    EXPECT_EQ(help->pageIndex(), 1);
    EXPECT_FLOAT_EQ(strip->anchoredPosition().x, -UIHelpItem::kPageWidth);
    EXPECT_EQ(help->m_textPage->text(), "2 / " + std::to_string(pages.size()));

    // An index past the end is held at the last page, where the next arrow is disabled.
    help->ShowPage(help->pageCount() + 5, false);
    EXPECT_EQ(help->pageIndex(), help->pageCount() - 1);
    EXPECT_FALSE(help->m_btnNext->interactable());

    // Reopened after the runtime records were rebuilt (a cloud copy applied): the pages show
    // the new records, from the first page.
    Tap(help->m_btnClose);
    ASSERT_TRUE(WaitClosed<UIPopupHelp>());
    Data::LoadData();
    help = OpenAndWait<UIPopupHelp>();
    EXPECT_EQ(help->pageIndex(), 0);
    // Compares addresses, so the page must be bound to the rebuilt record itself and not merely
    // show equal text.
    EXPECT_EQ(help->m_arrayHelpItems[1]->m_helpData, &Data::Help().helpDatas[1]);
    EXPECT_EQ(help->m_arrayHelpItems[1]->m_textTitle->text(), T(Data::Help().helpDatas[1].name));
}

TEST_F(HelpTest, ASwipeTurnsOnePageAndAShortDragSpringsBack) {
    auto* help = OpenAndWait<UIPopupHelp>();
    const Vec2 centre = ui::RectTransform::Of(help->m_scroll->node())->ScreenBounds().Center();
    // Presses at the centre and spreads dx over six moves, one per frame, so the scroll sees a
    // gradual drag: -200 goes in steps of about -33. The release is at the last move's position,
    // and 30 more frames let the strip settle.
    auto drag = [&](float dx) {
        Input::QueuePointerDown(centre);
        Frame();
        for (int i = 1; i <= 6; ++i) {
            Input::QueuePointerMove(centre + Vec2{dx * static_cast<float>(i) / 6, 0});
            Frame();
        }
        Input::QueuePointerUp(centre + Vec2{dx, 0});
        Frames(30);
    };
    drag(-200);  // screen pixels to the left: the next page
    EXPECT_EQ(help->pageIndex(), 1);
    // Too short to turn the page. The index alone would not show a strip left 20 pixels off, so
    // its resting position is checked too.
    drag(-20);
    EXPECT_EQ(help->pageIndex(), 1);
    EXPECT_FLOAT_EQ(ui::RectTransform::Of(help->m_transRootItem)->anchoredPosition().x,
                    -UIHelpItem::kPageWidth);
    drag(200);
    EXPECT_EQ(help->pageIndex(), 0);
}

}  // namespace
}  // namespace lobby2test
