/*
 * Builds and drives one row of the pass list. BuildTemplate lays out the nodes and stores them in
 * the item's fields; SetData then binds a milestone, decides between the padlock and the track
 * buttons, and calls SetText and SetTracks for the rest. Those two also run on their own when the
 * language or the pass changes while the row is enabled. Taps are wired once in Awake and use
 * whatever row and actions SetData stored last, so the same item can be given another milestone.
 */
#include "screens/lobby/UIPremiumPassItem.h"

#include <string>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ConstData.h"
#include "progression/ControllerPass.h"
#include "progression/ControllerSetting.h"
#include "shell/TranslateManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {

// The pad is 10 lower than kRowHeight, which leaves the gap between neighbouring rows.
constexpr Vec2 kRowSize{600, 100};
// Centred at kFreeX = 0 and kPayX = 195, the buttons cover -90 to 90 and 105 to 285: 15 apart, and
// 15 from the pad's right edge at 300.
constexpr Vec2 kTrackSize{180, 80};
constexpr Color kClosedLevel = Color::Hex(0x9C8BB9);

// The parts of one track, held only until BuildTemplate copies them into the item's free or pay
// fields.
struct Track {
    ui::Button* button;
    ui::Image* pad;
    Node* gemIcon;
    ui::Text* count;
    Node* check;
};

Track MakeTrack(Node* row, std::string_view name, std::string_view pad, float x) {
    Track track{};
    track.button = ui::MakeButton(row, name, {pad, {}, {}, 56}, kTrackSize, {x, 0});
    // The button's own background image, kept because SetTracks swaps its sprite to dim a
    // collected track.
    track.pad = track.button->node()->GetBehaviour<ui::Image>();
    ui::Image* gem = ui::MakeImage(track.button->node(), "GemIcon", "ui/icon_gem", {46, 46}, {-36, 0});
    gem->SetRaycastTarget(false);
    track.gemIcon = gem->node();
    track.count = UIStyle::MakeLabel(track.button->node(), "GemCount", 36, {100, 60}, {26, 0});
    track.count->SetWrap(false);
    track.count->SetBestFit(true, 20);
    // The check lies in the middle, over the gem and the count. All three start active; SetTracks
    // shows either the check or the other two.
    ui::Image* check = ui::MakeImage(track.button->node(), "Check", "ui/icon_check", {56, 56});
    check->SetRaycastTarget(false);
    check->SetColor(UIStyle::kYellow);
    track.check = check->node();
    return track;
}

}  // namespace

Node* UIPremiumPassItem::BuildTemplate(Node* parent) {
    Node* root = ui::MakeRect(kTemplateName, parent, {620, kRowHeight});
    auto* item = root->AddBehaviour<UIPremiumPassItem>();
    item->m_spriteFreeEnablePad = Sprite::Load("ui/button_green_normal");
    item->m_spriteFreeDisablePad = Sprite::Load("ui/button_green_disabled");
    item->m_spritePayEnablePad = Sprite::Load("ui/button_pink_normal");
    item->m_spritePayDisablePad = Sprite::Load("ui/button_pink_disabled");

    ui::Image* pad = ui::MakeSliced(root, "Pad", "ui/list_cell", 40, kRowSize);
    pad->SetRaycastTarget(false);
    item->m_textLevel = UIStyle::MakeLabel(pad->node(), "m_textLevel", 34, {170, 60});
    // Covers 30 to 200 from the pad's left edge, just short of the free button, which begins at
    // 300 - 90 = 210.
    ui::RectTransform::Of(item->m_textLevel->node())->Place(ui::kLeft, {30, 0}, {170, 60});
    item->m_textLevel->SetAlignment(TextAnchor::MiddleLeft);
    item->m_textLevel->SetWrap(false);
    item->m_textLevel->SetBestFit(true, 18);

    // Halfway between the two tracks, at (0 + 195) * 0.5 = 97.5, because the padlock stands in for
    // both buttons while the level is closed.
    ui::Image* lock =
        ui::MakeImage(pad->node(), "m_objLock", "ui/icon_lock", {56, 56}, {(kFreeX + kPayX) * 0.5f, 0});
    lock->SetRaycastTarget(false);
    lock->SetColor(kClosedLevel);
    item->m_objLock = lock->node();

    Track free = MakeTrack(pad->node(), "m_btnFree", "ui/button_green_normal", UIPremiumPassItem::kFreeX);
    item->m_btnFree = free.button;
    item->m_imgFreePad = free.pad;
    item->m_objFreeGemIcon = free.gemIcon;
    item->m_textFreeGemCount = free.count;
    item->m_objFreeCheck = free.check;
    Track pay = MakeTrack(pad->node(), "m_btnPay", "ui/button_pink_normal", UIPremiumPassItem::kPayX);
    item->m_btnPay = pay.button;
    item->m_imgPayPad = pay.pad;
    item->m_objPayGemIcon = pay.gemIcon;
    item->m_textPayGemCount = pay.count;
    item->m_objPayCheck = pay.check;
    return root;
}

// Needs the button pointers from BuildTemplate. The handlers read the action and the row at the
// time of the tap, so a later SetData needs no new subscription.
void UIPremiumPassItem::Awake() {
    m_btnFree->onClick.Subscribe(this, [this] {
        if (m_actionClickFree) m_actionClickFree(m_passData);
    });
    m_btnPay->onClick.Subscribe(this, [this] {
        if (m_actionClickPremium) m_actionClickPremium(m_passData);
    });
}

// Pairs with Awake: the handlers capture this and must not outlive the item.
void UIPremiumPassItem::OnDestroy() {
    m_btnFree->onClick.Unsubscribe(this);
    m_btnPay->onClick.Unsubscribe(this);
}

// Subscribing draws nothing by itself; the first look comes from SetData. A pass change redraws
// only the tracks, not the padlock.
void UIPremiumPassItem::OnEnable() {
    Controller::Pass::m_eventChangePass.Subscribe(this, [this] { SetTracks(); });
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
}

void UIPremiumPassItem::OnDisable() {
    Controller::Pass::m_eventChangePass.Unsubscribe(this);
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
}

void UIPremiumPassItem::SetData(PassData* passData, int lastClearLevel,
                                std::function<void(PassData*)> actionClickFree,
                                std::function<void(PassData*)> actionClickPremium) {
    m_passData = passData;
    m_lastClearLevel = lastClearLevel;
    m_actionClickFree = std::move(actionClickFree);
    m_actionClickPremium = std::move(actionClickPremium);
    // Without a milestone nothing is drawn, and SetText and SetTracks return early as well.
    if (!passData) return;
    m_textFreeGemCount->SetText(std::to_string(ConstData::passFreeGem));
    m_textPayGemCount->SetText(std::to_string(ConstData::passPayGem));
    // Clearing the milestone's own level is enough: for level 20, a last cleared level of 20 opens
    // the row and 19 keeps it locked. This is worked out only here, so progress made later shows
    // after another SetData.
    const bool open = m_lastClearLevel >= passData->level;
    m_textLevel->SetColor(open ? UIStyle::kText : kClosedLevel);
    m_objLock->SetActive(!open);
    m_btnFree->node()->SetActive(open);
    m_btnPay->node()->SetActive(open);
    // Both read m_passData, so they have to come after it is stored.
    SetText();
    SetTracks();
}

void UIPremiumPassItem::SetText() {
    // A language change can arrive before SetData has bound a milestone.
    if (!m_passData) return;
    UIStyle::SetPlainText(m_textLevel,
                          Log::Format("{0} {1}", {TranslateManager::Instance().GetTranslateText("Normal23"),
                                                  std::to_string(m_passData->level)}));
}

void UIPremiumPassItem::SetTracks() {
    if (!m_passData || !m_passData->saveData) return;
    // Despite its name, getFree means the free gems were already collected; getPremium says the
    // same for the other track.
    const bool freeTaken = m_passData->saveData->getFree;
    // Only the looks change. The button stays active, so a tap on a collected track still calls
    // the action given to SetData.
    m_imgFreePad->SetSprite(freeTaken ? m_spriteFreeDisablePad : m_spriteFreeEnablePad);
    m_objFreeGemIcon->SetActive(!freeTaken);
    m_textFreeGemCount->node()->SetActive(!freeTaken);
    m_objFreeCheck->SetActive(freeTaken);
    const bool payTaken = m_passData->saveData->getPremium;
    m_imgPayPad->SetSprite(payTaken ? m_spritePayDisablePad : m_spritePayEnablePad);
    m_objPayGemIcon->SetActive(!payTaken);
    m_textPayGemCount->node()->SetActive(!payTaken);
    m_objPayCheck->SetActive(payTaken);
}
