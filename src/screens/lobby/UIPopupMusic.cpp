/*
 * Lists the music table in a recycling list and turns a tap on a track into a choice, a purchase
 * or a visit to the gem shop. OnEnable clears the old cells and starts ShowList, which connects
 * the popup as data source one frame later. Cells carry pointers straight into
 * Data::Music().musicDatas and report taps to OnClickMusic. The controller's change event then
 * redraws the visible cells, so the click code does not touch them itself.
 */
#include "screens/lobby/UIPopupMusic.h"

#include "platform/Node.h"
#include "platform/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ControllerMusic.h"
#include "progression/ControllerSetting.h"
#include "screens/lobby/LobbyLayout.h"
#include "screens/lobby/LobbyListView.h"
#include "screens/lobby/UIMusicItem.h"
#include "screens/lobby/UIPopupShop.h"
#include "shell/SoundFacade.h"
#include "shell/UIGem.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {

constexpr Vec2 kBodySize{660, 1000};
constexpr float kBodyY = -30;  // below the gem counter
// At y -40 the list reaches from 380 down to -460 in a body that spans 500 to -500, which keeps
// 120 free at the top for the title.
constexpr Vec2 kListSize{620, 840};

void PlayButtonSound() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
}

}  // namespace

Node* UIPopupMusic::BuildTemplate(Node* parent) {
    // The template must be known under this name before GetCellView asks the list for a cell; the
    // check keeps a second build from registering it again.
    if (!Templates::Has(UIMusicItem::kTemplateName))
        Templates::Register(UIMusicItem::kTemplateName, &UIMusicItem::BuildTemplate);
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBodySize);
    auto* popup = shell.root->AddBehaviour<UIPopupMusic>();
    ui::RectTransform::Of(shell.body)->SetAnchoredPosition({0, kBodyY});
    popup->m_transRootUIGem = LobbyLayout::MakeGemAnchor(shell.root);
    UIStyle::MakePad(shell.body);
    popup->m_textTitle = UIStyle::MakeTitle(shell.body, kBodySize.x);
    popup->scroller = LobbyListView::Make(shell.body, "scroller", kListSize, {0, -40});
    popup->m_btnClose = LobbyLayout::MakeCloseButton(shell.body, kBodySize);
    return shell.root;
}

void UIPopupMusic::OnEnable() {
    PopupBaseAnimation::OnEnable();
    // The cells of the last opening point at records that may have been rebuilt since (a cloud
    // copy applied): they are put away until the list fills again.
    scroller->SetDataSource(nullptr);
    scroller->ReloadData();
    if (!m_uiGem) m_uiGem = UIGem::Attach(m_transRootUIGem, true);
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
    // Redraws only the cells in view, keeping the scroll position; cells that come into view later
    // read their record in GetCellView.
    Controller::Music::m_eventChangeMusic.Subscribe(this, [this] { scroller->RefreshActiveCellViews(); });
    SetText();
    // Stopped before it is started again, so two ShowList routines never run side by side.
    StopRoutine(m_coroutineShowList);
    m_coroutineShowList = StartRoutine(ShowList());
}

void UIPopupMusic::OnDisable() {
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    Controller::Music::m_eventChangeMusic.Unsubscribe(this);
    // Closing within the first frame would otherwise let ShowList connect the list of a disabled
    // popup.
    StopRoutine(m_coroutineShowList);
    PopupBaseAnimation::OnDisable();
    Controller::Music::SetAlert(false);
}

Routine UIPopupMusic::ShowList() {
    co_await NextFrame();
    scroller->SetDataSource(this, this);
    scroller->ReloadData();
}

void UIPopupMusic::SetText() {
    UIStyle::SetKeyText(m_textTitle, "Normal242");
    // The cells hold translated text too, so a language change has to reach them as well as the
    // title.
    scroller->RefreshActiveCellViews();
}

void UIPopupMusic::AddButtonEvent() {
    m_btnClose->onClick.Subscribe(this, [this] { OnClickClose(); });
}

void UIPopupMusic::RemoveButtonEvent() {
    m_btnClose->onClick.Unsubscribe(this);
}

void UIPopupMusic::OnClickClose() {
    PlayButtonSound();
    Close();
}

void UIPopupMusic::OnAndroidBackKey() {
    OnClickClose();
}

void UIPopupMusic::OnClickMusic(MusicData* musicData) {
    // The cells act only once the popup is fully open, like its own buttons.
    if (popupState != POPUP_ANIMATION_STATE::OPEN_COMPLETE) return;
    PlayButtonSound();
    if (!musicData || !musicData->saveData) return;
    // COMPLETE is a track already owned, OPEN one that can be bought, and CLOSE one still locked,
    // where the tap gives just the sound.
    switch (musicData->saveData->state) {
        case LOCK_STATE::COMPLETE:
            Controller::Music::SelectMusic(*musicData);
            break;
        case LOCK_STATE::OPEN: {
            const SaveUserData* user = Data::User().userData.saveData;
            // Having exactly the price is enough: for a track at 300 gems, 299 lead to the shop
            // and 300 to the purchase. A missing user record counts as too few.
            if (!user || user->gem < musicData->openGem)
                UIPopupShop::Open(SHOP_TYPE::GEM);
            else
                Controller::Music::OpenMusic(*musicData);
            break;
        }
        case LOCK_STATE::CLOSE:
            break;
    }
}

int UIPopupMusic::GetNumberOfCells(ui::ListView&) {
    return static_cast<int>(Data::Music().musicDatas.size());
}

float UIPopupMusic::GetCellViewSize(ui::ListView&, int) {
    return UIMusicItem::kCellHeight;
}

ui::ListCellView* UIPopupMusic::GetCellView(ui::ListView& list, int dataIndex, int) {
    auto* item = static_cast<UIMusicItem*>(list.GetCellView(UIMusicItem::kTemplateName));
    if (!item) return nullptr;
    // The cell gets the address of the table's own record, so state changed by the controller
    // shows at the next refresh without copying.
    item->SetData(&Data::Music().musicDatas[static_cast<size_t>(dataIndex)],
                  [this](MusicData* music) { OnClickMusic(music); });
    return item;
}
