/*
 * Builds one item slot of the round's bottom bar and keeps its look in step with the item's record
 * and the round. BuildTemplate makes the whole widget tree once; SetData then binds a record and a
 * tap listener, and Refresh derives every visible part from the record, the round's free item and
 * the bomb-map flag. While enabled, the slot listens for free-item, item-count and language
 * changes, and each of them simply runs Refresh again. No display state is stored, so Refresh can
 * be called at any time.
 */
#include "screens/round/UIIngameItem.h"

#include <string>

#include "platform/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerItem.h"
#include "progression/ControllerSetting.h"
#include "screens/round/RoundUi.h"
#include "screens/round/UIShineEffect.h"
#include "shell/SpriteManager.h"
#include "shell/UIStyle.h"
#include "tables/RuntimeRecords.h"

using namespace platform;

namespace {
constexpr Vec2 kSize{116, 116};
}

UIIngameItem::UIIngameItem()
    : m_useTextColor(RoundUi::ParseHtmlColor("#F96627")),
      m_freeTextColor(RoundUi::ParseHtmlColor("#DFF81A")) {}

// The button sits under a plain root that carries the behaviour, and the icon, count, free mark
// and lock all hang under the button. Their images have raycasts turned off so that a tap on them
// reaches the button.
Node* UIIngameItem::BuildTemplate(Node* parent) {
    Node* root = ui::MakeRect(kTemplateName, parent, kSize);
    auto* item = root->AddBehaviour<UIIngameItem>();
    item->m_btnClick = ui::MakeButton(root, "m_btnClick", {"ui/panel_inset", "", "", 32}, kSize);
    Node* button = item->m_btnClick->node();
    item->m_imgIcon = ui::MakeImage(button, "m_imgIcon", "", {80, 80}, {0, 6});
    item->m_imgIcon->SetRaycastTarget(false);
    item->m_effectShiny = UIShineEffect::Attach(item->m_imgIcon->node());

    item->m_objCount = ui::MakeRect("m_objCount", button, {46, 40}, {-4, 4}, {1, 0});
    ui::Image* badge = ui::MakeSliced(item->m_objCount, "Pad", "ui/button_round", 20, {46, 40});
    badge->SetRaycastTarget(false);
    item->m_textCount = RoundUi::MakeLabel(item->m_objCount, "m_textCount", 26, {42, 36});
    item->m_textCount->SetWrap(false);
    item->m_textCount->SetBestFit(true, 14);

    // Both free texts share this one pad at the same place, so Refresh must show exactly one of
    // them at a time.
    item->m_objFree = ui::MakeRect("m_objFree", button, {108, 34}, {0, 2}, ui::kBottom);
    item->m_imgFreePad = ui::MakeSliced(item->m_objFree, "m_imgFreePad", "ui/panel_inset", 16, {108, 34});
    item->m_imgFreePad->SetColor({1, 1, 1, 0.95f});
    item->m_imgFreePad->SetRaycastTarget(false);
    item->m_textFree = RoundUi::MakeLabel(item->m_objFree, "m_textFree", 24, {100, 32});
    item->m_textFree->SetWrap(false);
    item->m_textFree->SetBestFit(true, 12);
    item->m_textInfinite = RoundUi::MakeLabel(item->m_objFree, "m_textInfinite", 22, {100, 32});
    item->m_textInfinite->SetWrap(false);
    item->m_textInfinite->SetBestFit(true, 11);
    item->m_textInfinite->SetColor(UIStyle::kYellow);

    item->m_objLock = ui::MakeRect("m_objLock", button, kSize);
    ui::Image* lock = ui::MakeImage(item->m_objLock, "Lock", "ui/icon_lock", {58, 58}, {0, 12});
    lock->SetRaycastTarget(false);
    // Bright and no smaller than 20 units (15 px at 540 x 960): the dim grey at 11 px could not
    // be read over the slot.
    item->m_textOpenLevel = RoundUi::MakeLabel(item->m_objLock, "m_textOpenLevel", 26, {112, 32}, {0, -36});
    item->m_textOpenLevel->SetWrap(false);
    item->m_textOpenLevel->SetBestFit(true, 20);
    item->m_textOpenLevel->SetColor(UIStyle::kText);
    return root;
}

// Keeps the raw pointer without taking ownership, so the record must outlive this slot or be
// replaced by another SetData call.
void UIIngameItem::SetData(ItemData* itemData, std::function<void(ItemData&)> actionClick) {
    m_itemData = itemData;
    m_actionClick = std::move(actionClick);
    Refresh();
}

void UIIngameItem::OnEnable() {
    Controller::Ingame::m_eventChangeFreeItem.Subscribe(this, [this] { Refresh(); });
    Controller::Item::m_eventChangeItemCount.Subscribe(this, [this] { Refresh(); });
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { Refresh(); });
    if (m_btnClick)
        m_btnClick->onClick.Subscribe(this, [this] {
            // The listener and record are read at the time of the tap, so a SetData call made
            // after OnEnable takes effect without subscribing again.
            if (m_actionClick && m_itemData) m_actionClick(*m_itemData);
        });
    Refresh();
}

void UIIngameItem::OnDisable() {
    Controller::Ingame::m_eventChangeFreeItem.Unsubscribe(this);
    Controller::Item::m_eventChangeItemCount.Unsubscribe(this);
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    if (m_btnClick) m_btnClick->onClick.Unsubscribe(this);
}

void UIIngameItem::Refresh() {
    // OnEnable may run before SetData has bound a record; the slot then keeps its present look
    // until the next refresh.
    if (!m_itemData || !m_itemData->saveData) return;
    const auto& round = Data::Ingame();
    const bool closed = m_itemData->saveData->state == LOCK_STATE::CLOSE;
    const int32_t n = m_itemData->saveData->count;
    const bool bomb = round.isBombMap;
    int32_t f = 0;
    // The round's free item counts only for the slot of the same type; in other slots f stays 0
    // and the held count decides.
    if (round.freeItemInfo && round.freeItemInfo->type == m_itemData->type)
        f = static_cast<int32_t>(round.freeItemInfo->state);
    const bool usable = !closed && !bomb;

    RoundUi::SetActive(m_imgIcon, usable);
    if (usable) RoundUi::SetNativeSprite(m_imgIcon, SpriteManager::GetItem(m_itemData->type));
    // The count and the free mark exclude each other. With n = 3 and f = 0 the count shows 3; with
    // n = 3 and f = 1 the free mark takes its place; with n = 0 and f = 0 the mark appears in the
    // use colour instead of the free colour.
    RoundUi::SetActive(m_objCount, f == 0 && n > 0 && usable);
    UIStyle::SetPlainText(m_textCount, std::to_string(n));
    RoundUi::SetActive(m_objFree, (f != 0 || n == 0) && usable);
    RoundUi::SetActive(m_textInfinite, f == 2);
    UIStyle::SetKeyText(m_textInfinite, "Normal58");
    RoundUi::SetActive(m_textFree, f != 2);
    UIStyle::SetKeyText(m_textFree, f != 0 ? "Normal56" : "Normal20");
    if (m_textFree) m_textFree->SetColor(f != 0 ? m_freeTextColor : m_useTextColor);
    // A bomb map shows the lock over an item that is already open, but the opening level is shown
    // only when the item itself is closed.
    RoundUi::SetActive(m_objLock, closed || bomb);
    RoundUi::SetActive(m_textOpenLevel, closed);
    UIStyle::SetPlainText(m_textOpenLevel, RoundUi::LevelText(m_itemData->openLevel));
}

void UIIngameItem::ShowShineWhenStocked() {
    if (m_itemData && m_itemData->saveData && m_itemData->saveData->count > 0 && m_effectShiny)
        m_effectShiny->Play();
}
