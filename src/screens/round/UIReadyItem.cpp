/*
 * Builds and drives one start item button whose look is worked out afresh on each refresh from the
 * item's save record, the bomb-map flag and the round's list of enabled start items. SetData hands
 * in the record and the tap listener, and OnEnable subscribes to the changes that call for a
 * redraw. A tap only informs the listener and changes nothing here, so a new selection shows once
 * the change event comes back.
 */
#include "screens/round/UIReadyItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerIngame.h"
#include "progression/ControllerItem.h"
#include "progression/ControllerSetting.h"
#include "screens/round/RoundUi.h"
#include "shell/SpriteManager.h"
#include "shell/UIStyle.h"
#include "tables/RuntimeRecords.h"

using namespace platform;

namespace {
constexpr Vec2 kSize{150, 150};
}

// The root is 40 units taller than the square button, which sits 20 up and so leaves a strip of 40
// below it for the opening level. The button's own image is transparent but is the one that takes
// taps, so the pictures laid over it have raycasts off.
Node* UIReadyItem::BuildTemplate(Node* parent) {
    Node* root = ui::MakeRect(kTemplateName, parent, {kSize.x, kSize.y + 40});
    auto* item = root->AddBehaviour<UIReadyItem>();
    item->m_btnClick = ui::MakeButton(root, "m_btnClick", {"ui/list_cell"}, kSize, {0, 20});
    item->m_btnClick->node()->GetBehaviour<ui::Image>()->SetColor({1, 1, 1, 0});  // the pads draw the look
    Node* button = item->m_btnClick->node();
    ui::Image* pad = ui::MakeSliced(button, "m_objDefaultPad", "ui/list_cell", 40, kSize);
    pad->SetRaycastTarget(false);
    item->m_objDefaultPad = pad->node();
    item->m_imgActivePad = ui::MakeSliced(button, "m_imgActivePad", "ui/list_cell_selected", 40, kSize);
    item->m_imgActivePad->SetRaycastTarget(false);
    item->m_imgIcon = ui::MakeImage(button, "m_imgIcon", "", {80, 80}, {0, 6});
    item->m_imgIcon->SetRaycastTarget(false);
    item->m_textCount = RoundUi::MakeLabel(button, "m_textCount", 30, {70, 40}, {-10, 8}, {1, 0});
    item->m_textCount->SetWrap(false);
    item->m_textCount->SetAlignment(TextAnchor::MiddleRight);
    ui::Image* plus = ui::MakeImage(button, "m_objPlus", "ui/button_round", {46, 46}, {-8, 8}, {1, 0});
    plus->SetRaycastTarget(false);
    ui::Text* plusText = RoundUi::MakeLabel(plus->node(), "Plus", 40, {46, 46}, {0, 3});
    plusText->SetText("+");
    plusText->SetColor(UIStyle::kYellow);
    item->m_objPlus = plus->node();
    ui::Image* check = ui::MakeImage(button, "m_objCheck", "ui/icon_check", {50, 50}, {6, -6}, {0, 1});
    check->SetRaycastTarget(false);
    item->m_objCheck = check->node();

    // Made after the button's other parts so that its shade covers them. Touches pass through it,
    // so a tap on a locked item still reaches the listener.
    item->m_objLock = ui::MakeRect("m_objLock", button, kSize);
    ui::Image* shade = ui::MakeSliced(item->m_objLock, "Shade", "ui/list_cell", 40, kSize);
    shade->SetColor({0.05f, 0.04f, 0.1f, 0.75f});
    shade->SetRaycastTarget(false);
    ui::Image* lock = ui::MakeImage(item->m_objLock, "Lock", "ui/icon_lock", {64, 64}, {0, 10});
    lock->SetRaycastTarget(false);
    // Bright and no smaller than 22 units (16 px at 540 x 960), as body text must be to read.
    item->m_textOpenLevel = RoundUi::MakeLabel(root, "m_textOpenLevel", 28, {150, 36}, {0, 0}, ui::kBottom);
    item->m_textOpenLevel->SetWrap(false);
    item->m_textOpenLevel->SetBestFit(true, 22);
    item->m_textOpenLevel->SetColor(UIStyle::kText);
    return root;
}

// The record is kept as a plain pointer and read again on later events and taps, so it must stay
// alive as long as this button uses it.
void UIReadyItem::SetData(StartItemData* itemData, std::function<void(StartItemData&)> actionClick) {
    m_itemData = itemData;
    m_actionClick = std::move(actionClick);
    Refresh();
}

bool UIReadyItem::IsSelected() const {
    if (!m_itemData) return false;
    const auto& list = Data::Ingame().m_listEnableStartItem;
    return std::find(list.begin(), list.end(), m_itemData->type) != list.end();
}

void UIReadyItem::Refresh() {
    // OnEnable can come before SetData; with no record the look stays as it was.
    if (!m_itemData || !m_itemData->saveData) return;
    const bool closed = m_itemData->saveData->state == LOCK_STATE::CLOSE;
    const bool bomb = Data::Ingame().isBombMap;
    const int32_t n = m_itemData->saveData->count;
    const bool usable = !closed && !bomb;
    const bool selected = IsSelected();
    RoundUi::SetActive(m_imgIcon, usable);
    if (usable)
        RoundUi::SetNativeSprite(m_imgIcon,
                                 SpriteManager::GetStartItem(static_cast<int32_t>(m_itemData->type)));
    // A count of 3 shows "x3" and a count of 0 shows the plus instead; a closed item or a bomb map
    // hides both.
    RoundUi::SetActive(m_textCount, usable && n > 0);
    UIStyle::SetPlainText(m_textCount, Log::Format("x{0}", {std::to_string(n)}));
    RoundUi::SetActive(m_objPlus, usable && n == 0);
    RoundUi::SetActive(m_objLock, closed || bomb);
    RoundUi::SetActive(m_textOpenLevel, closed);
    UIStyle::SetPlainText(m_textOpenLevel, RoundUi::LevelText(m_itemData->openLevel));
    RoundUi::SetActive(m_imgActivePad, selected);
    RoundUi::SetActive(m_objCheck, selected);
    RoundUi::SetActive(m_objDefaultPad, !selected);
}

void UIReadyItem::OnEnable() {
    Controller::Item::m_eventChangeItemCount.Subscribe(this, [this] { Refresh(); });
    Controller::Ingame::m_eventChangeStartItem.Subscribe(this, [this] { Refresh(); });
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { Refresh(); });
    if (m_btnClick)
        m_btnClick->onClick.Subscribe(this, [this] {
            RoundUi::Play(SOUND_EFFECT_TYPE::button);
            if (m_actionClick && m_itemData) m_actionClick(*m_itemData);
        });
    // Catches up with changes made while the button was disabled and not subscribed.
    Refresh();
}

void UIReadyItem::OnDisable() {
    Controller::Item::m_eventChangeItemCount.Unsubscribe(this);
    Controller::Ingame::m_eventChangeStartItem.Unsubscribe(this);
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    if (m_btnClick) m_btnClick->onClick.Unsubscribe(this);
}

// With the default three colours 0.5 s apart, one round takes 1 s: at 0.75 s, j is 1 and f is 0.5,
// halfway from the second colour to the third, (0.85, 0.65, 0.85). The list must end on its first
// colour for the pulse to repeat without a jump.
Color UIReadyItem::PulseColor(double time) const {
    const size_t k = m_arrayActiveColor.size();
    if (k == 0) return Color::White();
    if (k == 1 || m_changeColorTime <= 0) return m_arrayActiveColor.front();
    const double p = m_changeColorTime;
    const double t = std::fmod(time, p * static_cast<double>(k - 1));
    // Rounding could bring t / p up to k - 1; the cap keeps j + 1 inside the list.
    const size_t j = std::min(static_cast<size_t>(std::floor(t / p)), k - 2);
    const float f = Clamp01(static_cast<float>(std::fmod(t, p) / p));
    const Color a = m_arrayActiveColor[j], b = m_arrayActiveColor[j + 1];
    return a + (b - a) * f;
}

void UIReadyItem::Update() {
    if (m_imgActivePad && m_imgActivePad->node()->activeInHierarchy())
        m_imgActivePad->SetColor(PulseColor(Time::realtimeSinceStartup()));
}
