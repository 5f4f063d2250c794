/*
 * Builds one cell of the ball grid and paints it from a ball record. BuildTemplate makes the node
 * tree and stores its parts in the cell; SetData then binds a record and a tap action, and Refresh
 * turns the record into sprites, pips and texts. The record is held by pointer and read afresh on
 * Refresh, so code that changes the selection must refresh the cells afterwards. The alert mark
 * and the texts have their own methods because events can change them without the rest.
 */
#include "screens/lobby/UIShopBall.h"

#include <string>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerSetting.h"
#include "progression/ControllerShop.h"
#include "screens/lobby/LobbyLayout.h"
#include "shell/SoundFacade.h"
#include "shell/SpriteManager.h"
#include "shell/TranslateManager.h"
#include "shell/UIStyle.h"
#include "tables/RuntimeRecords.h"

using namespace platform;

namespace {

// Pips are built for sizes up to 3; a larger size would light all three and look the same as 3.
constexpr int kSizePips = 3;
// Shared by the light and the icon group, so the glow stays centred behind the picture when this
// moves.
constexpr float kIconY = 40;
// Ball pictures are small; the icon group is drawn larger so a skin can be told apart.
constexpr float kIconGroupScale = 2;

// Text stays on one line and is fitted to its box, since the length of a label changes with the
// language.
ui::Text* MakeText(Node* parent, std::string_view name, float size, Vec2 box, Vec2 position) {
    ui::Text* text = UIStyle::MakeLabel(parent, name, size, box, position);
    text->SetWrap(false);
    text->SetBestFit(true, 14);
    return text;
}

}  // namespace

// All visible parts hang on the button's own node, so the whole cell is the tap area. Pictures
// laid over it are not raycast targets, which leaves the tap to the button.
Node* UIShopBall::BuildTemplate(Node* parent) {
    Node* root = ui::MakeRect(kTemplateName, parent, UIShopBall::kCellSize);
    auto* cell = root->AddBehaviour<UIShopBall>();
    cell->m_spritePad = Sprite::Load("ui/list_cell");
    cell->m_spriteSelectPad = Sprite::Load("ui/list_cell_selected");
    cell->m_btnClick =
        ui::MakeButton(root, "m_btnClick", {"ui/list_cell", "", "", 40}, UIShopBall::kCellSize);
    // The button's background doubles as the cell's pad, so Refresh can swap its sprite to mark
    // the selected ball.
    cell->m_imgPad = cell->m_btnClick->node()->GetBehaviour<ui::Image>();
    Node* body = cell->m_btnClick->node();

    ui::Image* light = ui::MakeImage(body, "m_objLight", "effects/blast_flash", {180, 180}, {0, kIconY});
    light->SetColor({1, 1, 1, 0.45f});
    light->SetRaycastTarget(false);
    cell->m_objLight = light->node();

    cell->m_textAddBall = MakeText(body, "m_textAddBall", 26, {184, 36}, {0, 110});
    cell->m_textAddBall->SetColor(UIStyle::kYellow);

    Node* icons = ui::MakeRect("Icons", body, {60, 60}, {0, kIconY});
    // Sizes inside this group count double in the cell: the 58 wide ring covers 116 of the 200
    // width.
    icons->SetLocalScale({kIconGroupScale, kIconGroupScale, 1});
    cell->m_imgIcon = ui::MakeImage(icons, "m_imgIcon", "", {38, 38});
    cell->m_imgIcon->SetRaycastTarget(false);
    // The selected look has its own copy of the picture inside the ring's node. Refresh shows
    // either this node or m_imgIcon, so both pictures need the same sprite.
    cell->m_objSelectIcon = ui::MakeRect("m_objSelectIcon", icons, {60, 60});
    ui::Image* ring = ui::MakeImage(cell->m_objSelectIcon, "Ring", "effects/blast_ring", {58, 58});
    ring->SetColor(UIStyle::kYellow);
    ring->SetRaycastTarget(false);
    cell->m_imgSelectIcon = ui::MakeImage(cell->m_objSelectIcon, "m_imgSelectIcon", "", {38, 38});
    cell->m_imgSelectIcon->SetRaycastTarget(false);

    cell->m_textSize = MakeText(body, "m_textSize", 22, {80, 30}, {-46, -32});
    cell->m_textSize->SetColor(UIStyle::kDimText);
    // Pip centres fall at x = 18, 44 and 70. With a width of 24 that leaves gaps of 2 and ends at
    // 82, inside the cell's half width of 100.
    for (int i = 0; i < kSizePips; ++i) {
        ui::Image* pip = ui::MakeImage(body, "Size" + std::to_string(i), "ui/star_filled", {24, 24},
                                       {18 + static_cast<float>(i) * 26, -32});
        pip->SetRaycastTarget(false);
        cell->m_arrayObjSize.push_back(pip->node());
    }

    cell->m_spriteNotLockBtnPad = Sprite::Load("ui/button_blue_normal");
    cell->m_imgNamePad =
        ui::MakeSliced(body, "m_imgNamePad", "ui/button_blue_normal", 56, {176, 64}, {0, -92});
    cell->m_imgNamePad->SetRaycastTarget(false);
    Node* pad = cell->m_imgNamePad->node();
    // m_objEnable and m_objSelect take the same place on the name pad; Refresh keeps just one of
    // them active.
    cell->m_objEnable = ui::MakeRect("m_objEnable", pad, {176, 64});
    cell->m_textEnable = MakeText(cell->m_objEnable, "m_textEnable", 30, {150, 50}, {0, 2});
    cell->m_objSelect = ui::MakeRect("m_objSelect", pad, {176, 64});
    ui::Image* check = ui::MakeImage(cell->m_objSelect, "Check", "ui/icon_check", {34, 34}, {-58, 2});
    check->SetColor(UIStyle::kYellow);
    check->SetRaycastTarget(false);
    cell->m_textSelect = MakeText(cell->m_objSelect, "m_textSelect", 28, {112, 50}, {14, 2});
    cell->m_textSelect->SetColor(UIStyle::kYellow);

    Node* alert = ui::MakeRect("m_objNewOpenAlert", body, {84, 38}, {-6, -6}, {1, 1});
    ui::Image* badge = ui::MakeSliced(alert, "Badge", "ui/button_pink_normal", 56, {84, 38});
    // Shrinks the 56 border to about 19, so two borders together match the badge's height of 38.
    badge->SetBorderScale(0.34f);
    badge->SetRaycastTarget(false);
    cell->m_textNewOpenAlert = MakeText(alert, "m_textNewOpenAlert", 22, {76, 30}, {0, 1});
    cell->m_objNewOpenAlert = alert;
    return root;
}

// The record is not copied, so it must stay at its address for as long as the cell can be
// refreshed or tapped.
void UIShopBall::SetData(BallData* ballData, std::function<void(BallData*)> actionClick) {
    m_ballData = ballData;
    m_actionClick = std::move(actionClick);
    Refresh();
}

// Changes announced while the cell is disabled are missed here; the ball tab makes up for that by
// calling SetData again when it is enabled.
void UIShopBall::OnEnable() {
    Controller::Shop::m_eventChangeNewBallAlert.Subscribe(this, [this] { RefreshAlert(); });
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
    m_btnClick->onClick.Subscribe(this, [this] { OnClick(); });
}

// Must mirror OnEnable: the handlers capture this, and the same pointer is the key that removes
// them.
void UIShopBall::OnDisable() {
    Controller::Shop::m_eventChangeNewBallAlert.Unsubscribe(this);
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    m_btnClick->onClick.Unsubscribe(this);
}

void UIShopBall::Refresh() {
    // Without a record or its save data the cell keeps the look it had.
    if (!m_ballData || !m_ballData->saveData) return;
    const bool sel = m_ballData->saveData->isSelect;
    auto picture = SpriteManager::GetBallIcon(m_ballData->index);
    m_imgIcon->node()->SetActive(!sel);
    LobbyLayout::SetPicture(m_imgIcon, picture, kIconScale);
    m_objSelectIcon->SetActive(sel);
    LobbyLayout::SetPicture(m_imgSelectIcon, picture, kIconScale);
    m_objSelect->SetActive(sel);
    m_objLight->SetActive(sel);
    m_objEnable->SetActive(!sel);
    m_imgPad->SetSprite(sel ? m_spriteSelectPad : m_spritePad);
    m_imgNamePad->SetSprite(m_spriteNotLockBtnPad);
    // Pip i is lit while i is below the size: size 2 lights pips 0 and 1, size 0 lights none. The
    // cast keeps the comparison signed.
    for (size_t i = 0; i < m_arrayObjSize.size(); ++i)
        m_arrayObjSize[i]->SetActive(static_cast<int>(i) < m_ballData->size);
    RefreshAlert();
    SetText();
}

void UIShopBall::RefreshAlert() {
    // With no record bound the mark is hidden, so an alert event that comes before SetData does no
    // harm.
    m_objNewOpenAlert->SetActive(m_ballData && m_ballData->isNewOpenBall);
}

void UIShopBall::SetText() {
    UIStyle::SetKeyText(m_textEnable, "Normal56");
    UIStyle::SetKeyText(m_textSelect, "Normal57");
    UIStyle::SetKeyText(m_textSize, "Normal54");
    UIStyle::SetKeyText(m_textNewOpenAlert, "Normal301");
    // The language event can arrive before a record is bound, so the line that needs one is
    // guarded. A count of 5 gives the translated word followed by "+5".
    if (m_ballData)
        UIStyle::SetPlainText(
            m_textAddBall, Log::Format("{0} +{1}", {TranslateManager::Instance().GetTranslateText("Normal75"),
                                                    std::to_string(m_ballData->addBallCount)}));
}

// The cell does not repaint itself here; the action's owner changes the selection and refreshes
// the cells, including the one that was selected before.
void UIShopBall::OnClick() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    if (m_actionClick) m_actionClick(m_ballData);
}
