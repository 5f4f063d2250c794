/*
 * Builds and fills one square pad of the level list. Build creates the node tree once with every
 * part a pad might need, and SetData then switches parts on and off for the level it is given, so
 * the same item can be filled again for another level. The save state (CLOSE, OPEN or COMPLETE)
 * picks the pad, stars and check, while the level number and isHard pick the event icon and the
 * hard mark. A press goes from the button through OnClickLevel to the callback stored by SetData.
 */
#include "screens/lobby/UILevelItem.h"

#include <string>

#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {

// Colours the number and also tints the event icon, so both grey out alike on a locked pad.
constexpr Color kLockedText{0.5f, 0.5f, 0.5f, 1};
constexpr float kStarSize = 30;
// The number (or the event mark) in the middle of the pad; on a locked pad, whose padlock fills
// the middle, small above the padlock.
constexpr Vec2 kNumberAt{0, 8};
constexpr Vec2 kLockedNumberAt{0, 34};
constexpr float kNumberSize = 40;
constexpr float kLockedNumberSize = 22;
constexpr float kEventIconSize = 58;
constexpr float kLockedEventIconSize = 28;

}  // namespace

// Returns the item with its parts in place but no level; SetData has to follow before the pad
// shows anything meaningful. The item sits on the root, while the visible parts hang under the
// button's node.
UILevelItem* UILevelItem::Build(Node* parent, std::string_view name, float x) {
    Node* root = ui::MakeRect(name, parent, {kPadSize, kPadSize}, {x, 0});
    auto* item = root->AddBehaviour<UILevelItem>();
    item->m_spritePadLock = Sprite::Load("ui/level_pad_lock");
    item->m_spritePadOpen = Sprite::Load("ui/level_pad_open");
    item->m_spritePadComplete = Sprite::Load("ui/level_pad_complete");
    item->m_spriteStarOn = Sprite::Load("ui/star_filled");
    item->m_spriteStarOff = Sprite::Load("ui/star_empty");

    item->m_btnLevel = ui::MakeButton(root, "m_btnLevel", {"ui/level_pad_lock"}, {kPadSize, kPadSize});
    item->m_imgPad = item->m_btnLevel->node()->GetBehaviour<ui::Image>();
    Node* pad = item->m_btnLevel->node();

    // The open level: the lit pad laid over the dark one.
    ui::Image* open = ui::MakeImage(pad, "m_objOpen", "ui/level_pad_open", {kPadSize, kPadSize});
    // The pictures laid over the pad are not raycast targets, so they don't take presses meant for
    // the button beneath.
    open->SetRaycastTarget(false);
    item->m_objOpen = open->node();

    item->m_textLevel = UIStyle::MakeLabel(pad, "m_textLevel", 40, {kPadSize - 12, 52}, {0, 8});
    item->m_textLevel->SetWrap(false);
    item->m_textLevel->SetBestFit(true, 22);
    item->m_imgEventMapIcon = ui::MakeImage(pad, "m_imgEventMapIcon", "ui/icon_event_level",
                                            {kEventIconSize, kEventIconSize}, {0, 10});
    item->m_imgEventMapIcon->SetRaycastTarget(false);

    item->m_objStarPad = ui::MakeRect("m_objStarPad", pad, {3 * kStarSize, kStarSize}, {0, 6}, ui::kBottom);
    for (int i = 0; i < 3; ++i) {
        // Centres the row on the strip: i = 0, 1, 2 gives x = -30, 0, 30, which fills its width of
        // 90.
        const float sx = (static_cast<float>(i) - 1) * kStarSize;
        const float lift = i == 1 ? 5.f : 0.f;  // the middle star a little higher
        item->m_arrayStars[i] = ui::MakeImage(item->m_objStarPad, "Star" + std::to_string(i), "ui/star_empty",
                                              {kStarSize, kStarSize}, {sx, lift});
        item->m_arrayStars[i]->SetRaycastTarget(false);
    }

    ui::Image* complete = ui::MakeImage(pad, "m_objComplete", "ui/icon_check", {34, 34}, {-4, -4}, {1, 1});
    complete->SetRaycastTarget(false);
    complete->SetColor(UIStyle::kYellow);
    item->m_objComplete = complete->node();

    item->m_objHard = ui::MakeRect("m_objHard", pad, {kPadSize, 30}, {0, 14}, ui::kTop);
    ui::Image* flame = ui::MakeImage(item->m_objHard, "Icon", "ui/icon_hard", {30, 30}, {-30, 0});
    flame->SetRaycastTarget(false);
    item->m_textHard = UIStyle::MakeLabel(item->m_objHard, "m_textHard", 20, {64, 28}, {14, 0});
    item->m_textHard->SetWrap(false);
    item->m_textHard->SetBestFit(true, 12);
    item->m_textHard->SetColor(UIStyle::kMinus);
    return item;
}

void UILevelItem::Awake() {
    if (m_btnLevel) m_btnLevel->onClick.Subscribe(this, [this] { OnClickLevel(); });
}

// Unsubscribes with the same key Awake used, this, so the button can't call into a destroyed item.
void UILevelItem::OnDestroy() {
    if (m_btnLevel) m_btnLevel->onClick.Unsubscribe(this);
}

// Keeps the pointer, not a copy, so the LevelData must outlive its use here. Both members are
// replaced before the early return: without a level or its save data the pad keeps its previous
// look, yet a press already reports the new pointer, which may be null.
void UILevelItem::SetData(LevelData* levelData, std::function<void(LevelData*)> actionClickLevel) {
    m_levelData = levelData;
    m_actionClickLevel = std::move(actionClickLevel);
    if (!levelData || !levelData->saveData) return;
    const SaveLevel& save = *levelData->saveData;
    const bool locked = save.state == LOCK_STATE::CLOSE;
    // Each fifth level is an event level: 10 % 5 is 0 and shows the icon, 12 % 5 is 2 and shows
    // its number.
    const bool isEventLevel = levelData->level % 5 == 0;

    m_textLevel->node()->SetActive(!isEventLevel);
    m_textLevel->SetText(std::to_string(levelData->level));
    m_textLevel->SetColor(locked ? kLockedText : UIStyle::kText);
    // Size, colour and position are set for both cases, since an item that showed a locked level
    // before would otherwise keep the small grey number.
    m_textLevel->SetFontSize(locked ? kLockedNumberSize : kNumberSize);
    m_textLevel->rectTransform()->SetAnchoredPosition(locked ? kLockedNumberAt : kNumberAt);
    m_imgEventMapIcon->node()->SetActive(isEventLevel);
    m_imgEventMapIcon->SetColor(locked ? kLockedText : Color::White());
    const float icon = locked ? kLockedEventIconSize : kEventIconSize;
    m_imgEventMapIcon->rectTransform()->SetSize({icon, icon});
    m_imgEventMapIcon->rectTransform()->SetAnchoredPosition(locked ? kLockedNumberAt : Vec2{0, 10});

    // An open level gets the lock pad too, because m_objOpen covers it with the lit one.
    m_imgPad->SetSprite(save.state == LOCK_STATE::COMPLETE ? m_spritePadComplete : m_spritePadLock);
    // Hidden just for an open level; a locked one keeps the strip along with a completed one.
    m_objStarPad->SetActive(save.state != LOCK_STATE::OPEN);
    m_objComplete->SetActive(save.state == LOCK_STATE::COMPLETE);
    m_objOpen->SetActive(save.state == LOCK_STATE::OPEN);
    m_objHard->SetActive(levelData->isHard);
    // A save with 2 stars lights indexes 0 and 1; zero lights none, and a value above 3 simply
    // lights all three.
    for (int i = 0; i < 3; ++i) m_arrayStars[i]->SetSprite(i < save.star ? m_spriteStarOn : m_spriteStarOff);
    // Comes after m_objHard is switched, because SetText reads that active flag.
    SetText();
}

void UILevelItem::SetText() {
    // Levels that aren't hard skip the lookup, and their hidden label keeps whatever text it had.
    if (m_objHard && m_objHard->activeSelf()) UIStyle::SetKeyText(m_textHard, "Normal159");
}

void UILevelItem::OnClickLevel() {
    // The lock state isn't looked at here, so the callback receives locked levels too and has to
    // decide what a press on one means.
    if (m_actionClickLevel) m_actionClickLevel(m_levelData);
}
