/*
 * Prepares a round when the popup is enabled and turns the player's choices into a round start.
 * OnEnable calls Ingame::InitData before the miniature is built from the round's map, and a
 * routine fills the list one frame later. m_isRoundReady records the result: without it the list
 * stays empty and neither play nor the extra balls start a round. The start-item guide waits for
 * the end of the opening animation. Closing leads to the lobby, not into the round.
 */
#include "screens/round/UIPopupReady.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerSetting.h"
#include "round/SceneGame.h"
#include "screens/round/RoundUi.h"
#include "screens/round/UIPopupStartItems.h"
#include "screens/round/UIReadyItem.h"
#include "screens/round/UIReadyScrollBlocks.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "shell/PopupByName.h"
#include "shell/SceneLobby.h"
#include "shell/TranslateManager.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {
namespace Ingame = Controller::Ingame;
}

void UIPopupReady::OnEnable() {
    PopupBaseAnimation::OnEnable();
    RoundUi::Play(SOUND_EFFECT_TYPE::startPopup);
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { RefreshTexts(); });
    AdManager::Instance().AddEventChangeRewardState(
        this, [this](REWARD_AD_STATE) { SetNoAds(); }, REWARD_AD_TYPE::NORMAL);
    // Has to come before BuildMiniature, which reads this flag and the map. On false the miniature
    // gets zero rows, whatever the round data holds.
    m_isRoundReady = Ingame::InitData();
    m_listEnableItems.clear();
    RefreshTexts();
    BuildMiniature();
    // The order ties each type to a slot of m_arrayReadyItems: slot 0 is LASER, slot 1 ROCKET,
    // slot 2 SPLASH.
    static constexpr START_ITEM_TYPE kTypes[3] = {START_ITEM_TYPE::LASER, START_ITEM_TYPE::ROCKET,
                                                  START_ITEM_TYPE::SPLASH};
    for (size_t i = 0; i < m_arrayReadyItems.size(); ++i)
        if (UIReadyItem* item = m_arrayReadyItems[i])
            item->SetData(Data::Item().GetStartItemData(kTypes[i]),
                          [this](StartItemData& data) { OnClickItem(data); });
    SetNoAds();
    // Ends a run still waiting for its frame, so that two runs never fill the list together.
    StopRoutine(m_coroutineList);
    m_coroutineList = StartRoutine(SetUpList());
}

void UIPopupReady::OnDisable() {
    PopupBaseAnimation::OnDisable();
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    AdManager::Instance().RemoveEventChangeRewardState(this, REWARD_AD_TYPE::NORMAL);
}

// Asks for the advert state again instead of using the event's argument, so the same call serves
// both the event and OnEnable.
void UIPopupReady::SetNoAds() {
    RoundUi::SetActive(m_objNoAds, !RoundUi::IsRewardReady());
}

// Also runs on a language change while the popup is open. A level without data counts as not hard.
void UIPopupReady::RefreshTexts() {
    const int32_t level = Data::Ingame().level;
    UIStyle::SetPlainText(m_textTitle, RoundUi::LevelText(level));
    const LevelData* data = Data::Level().GetLevelData(level);
    const bool hard = data && data->isHard;
    RoundUi::SetActive(m_textHard, hard);
    UIStyle::SetKeyText(m_textHard, "Normal159");
    if (m_rectTitleNote)
        if (auto* note = m_rectTitleNote->node()->GetBehaviour<ui::Image>())
            note->SetSprite(hard ? "ui/icon_hard" : "ui/icon_music");
    UIStyle::SetPlainText(
        m_textAddball, Log::Format("+50 {0}", {TranslateManager::Instance().GetTranslateText("Normal75")}));
    // A new text can change the title's width, so the note beside it has to be placed again.
    StopRoutine(m_coroutineNote);
    m_coroutineNote = StartRoutine(PlaceTitleNote());
}

// Measures the title one frame after its text was set. The note is moved left by half of both
// widths plus 20: a title 200 wide and a note 40 wide give x = -20 - (100 + 20) = -140.
Routine UIPopupReady::PlaceTitleNote() {
    co_await NextFrame();
    if (!m_textTitle || !m_rectTitleNote) co_return;
    const float width = RoundUi::ShownWidth(m_textTitle);
    m_rectTitleNote->SetAnchoredPosition({-20 - (width * 0.5f + m_rectTitleNote->size().x * 0.5f), 10});
}

// Turns the round's columns into the rows that the list shows, leaving out the first kHiddenRows.
// With columns of 10 tiles, m_lineCount is 7, row 0 holds the tiles at y = 3 and row 6 those at y
// = 9.
void UIPopupReady::BuildMiniature() {
    m_tileData.clear();
    const auto& round = Data::Ingame();
    const auto& columns = round.m_arrayLineTiles;
    // Limited to the columns that exist, whatever mapX says. A width of 0 also keeps front() below
    // from being called on an empty vector.
    const int w = m_isRoundReady ? std::min<int>(round.mapX, static_cast<int>(columns.size())) : 0;
    const int h = w > 0 ? static_cast<int>(columns.front().arrayTiles.size()) : 0;
    // A map of three rows or fewer gives 0 here; a negative count would become a huge size in the
    // cast below.
    m_lineCount = std::max(0, h - kHiddenRows);
    m_tileData.assign(static_cast<size_t>(m_lineCount), {});
    for (int i = 0; i < m_lineCount; ++i) {
        auto& row = m_tileData[static_cast<size_t>(i)];
        row.resize(static_cast<size_t>(w));
        for (int x = 0; x < w; ++x) {
            const auto& column = columns[static_cast<size_t>(x)].arrayTiles;
            const size_t y = static_cast<size_t>(i + kHiddenRows);
            // The height comes from the first column, so a shorter column leaves null tiles in the
            // upper rows.
            if (y < column.size()) row[static_cast<size_t>(x)] = column[y];
        }
    }
}

int UIPopupReady::GetNumberOfCells(ui::ListView&) {
    return m_lineCount;
}

float UIPopupReady::GetCellViewSize(ui::ListView&, int) {
    return UIReadyScrollBlocks::RowHeight(Data::Ingame().mapX);
}

// Cells count from the top and m_tileData from the bottom, so the index is mirrored: with 7 rows,
// cell 0 shows row 6 and cell 6 shows row 0. The cast relies on SetUpList having registered
// UIReadyScrollBlocks under this template name.
ui::ListCellView* UIPopupReady::GetCellView(ui::ListView& list, int dataIndex, int) {
    auto* row = static_cast<UIReadyScrollBlocks*>(list.GetCellView(UIReadyScrollBlocks::kTemplateName));
    const int index = m_lineCount - 1 - dataIndex;  // the highest row first
    if (row && index >= 0 && index < m_lineCount) row->SetData(m_tileData[static_cast<size_t>(index)]);
    return row;
}

Routine UIPopupReady::SetUpList() {
    if (!scroller) co_return;
    if (!Templates::Has(UIReadyScrollBlocks::kTemplateName))
        Templates::Register(UIReadyScrollBlocks::kTemplateName, &UIReadyScrollBlocks::BuildTemplate);
    scroller->SetDataSource(this, this);
    // Clears the padding of an earlier short map, since a map that fills the view sets none below.
    scroller->SetPadding(0, 0);
    co_await NextFrame();
    scroller->ReloadData();
    // A map shorter than the view stands on the view's bottom edge, as the field stands on its
    // launch line.
    const float gap = scroller->ViewportLength() - scroller->ContentLength();
    // A view of 600 with 450 of rows leaves a gap of 150, which goes in front of the first row.
    if (gap > 0) {
        scroller->SetPadding(gap, 0);
        scroller->ReloadData();
    }
    // Comes after the last reload, so that the jump works with the final rows and padding.
    scroller->JumpToDataIndex(kJumpCell);
}

// Needs all four buttons to be set. The subscriptions are keyed by this, which is how
// RemoveButtonEvent finds them.
void UIPopupReady::AddButtonEvent() {
    m_btnClose->onClick.Subscribe(this, [this] { OnClickClose(); });
    m_btnPlay->onClick.Subscribe(this, [this] { OnClickPlay(); });
    m_btnAddBall->onClick.Subscribe(this, [this] { OnClickAddBall(); });
    m_btnExplainItem->onClick.Subscribe(this, [this] { OnClickExplain(); });
}

void UIPopupReady::RemoveButtonEvent() {
    for (ui::Button* button : {m_btnClose, m_btnPlay, m_btnAddBall, m_btnExplainItem})
        if (button) button->onClick.Unsubscribe(this);
}

void UIPopupReady::OnCompleteOpenAniamtion() {
    PopupBaseAnimation::OnCompleteOpenAniamtion();
    CheckGuideStartItem();
}

// Introduces the first item in state OPEN and moves it to COMPLETE, the state OnClickItem
// requires. It stops after one, so two newly opened items are introduced on two openings of the
// popup.
void UIPopupReady::CheckGuideStartItem() {
    for (StartItemData& item : Data::Item().startItems) {
        if (!item.saveData || item.saveData->state != LOCK_STATE::OPEN) continue;
        if (auto* guide = UIManager::Instance().OpenPopup<UIPopupGuideStartItem>(0.5f, true, false))
            guide->SetData(&item);
        item.saveData->state = LOCK_STATE::COMPLETE;
        return;
    }
}

// Ignores items not yet COMPLETE and all items on a bomb map. An item with none left opens its
// shop instead of being picked.
void UIPopupReady::OnClickItem(StartItemData& item) {
    if (!item.saveData || item.saveData->state != LOCK_STATE::COMPLETE || Data::Ingame().isBombMap) return;
    if (item.saveData->count <= 0) {
        if (auto* shop = UIManager::Instance().OpenPopup<UIPopupShopStartItem>()) shop->SetData(&item);
        return;
    }
    const auto& list = Data::Ingame().m_listEnableStartItem;
    // The pick is looked up in the round data, not kept here, so a second tap on the same item
    // takes it back.
    const bool selected = std::find(list.begin(), list.end(), item.type) != list.end();
    Ingame::SetFirstUseItem(item.type, !selected);
}

// Nothing is handed to the scene, because the picks already sit in the round data. A level that
// could not be prepared is logged and the popup stays open.
void UIPopupReady::OnClickPlay() {
    RoundUi::Play(SOUND_EFFECT_TYPE::button);
    if (!m_isRoundReady) {
        Log::Error(Log::Format("UIPopupReady: level {0} could not be prepared; the round does not start",
                               {std::to_string(Data::Ingame().level)}));
        return;
    }
    UIManager::Instance().SetScene<SceneGame>(true);
    UIManager::Instance().CloseAllPopup();
}

void UIPopupReady::OnClickAddBall() {
    if (!m_isRoundReady) return;
    // The reward can arrive after this popup is gone, so the callback holds a Ref and checks it
    // before closing. The balls and the scene change don't depend on the popup.
    Ref<UIPopupReady> self(this);
    RoundUi::ShowRewardOrNotice([self] {
        const int32_t level = Data::Ingame().level;
        AnalyticsManager::Instance().ShowRewardAds(Log::Format("bonus_ball_{0}", {std::to_string(level)}),
                                                   RoundUi::PadDigits(level, 4));
        // Set before the scene change, so that the new scene finds it.
        Ingame::SetAddBallWithAds(true);
        UIManager::Instance().SetScene<SceneGame>(true);
        // The ready popup opens from the lobby's play button as well, with no level list under it.
        if (PopupByName::FindOpen("UIPopupLevelList")) PopupByName::Close("UIPopupLevelList");
        if (UIPopupReady* popup = self.get()) popup->Close();
    });
}

void UIPopupReady::OnClickExplain() {
    RoundUi::Play(SOUND_EFFECT_TYPE::button);
    if (auto* explain = UIManager::Instance().OpenPopup<UIPopupExplainItem>()) explain->SetData(true);
    AnalyticsManager::Instance().ClickHelp(Data::Ingame().level);
}

// Also serves the back key. The lobby is loaded only if it isn't the current scene, as the popup
// can be opened on top of it.
void UIPopupReady::OnClickClose() {
    RoundUi::Play(SOUND_EFFECT_TYPE::button);
    if (!UIManager::Instance().IsCurrentScene<SceneLobby>()) UIManager::Instance().SetScene<SceneLobby>(true);
    Close();
    Ingame::RemoveStartItem();
}

void UIPopupReady::OnAndroidBackKey() {
    OnClickClose();
}
