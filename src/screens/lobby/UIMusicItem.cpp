/*
 * Builds the cell of the music list and shows one track's state in it. BuildTemplate lays the
 * groups for selected, owned, buyable and locked on top of each other on one state pad, and
 * RefreshCellView switches them by the track's saved state and the user's selected track. SetData
 * stores the track and the tap action before refreshing, because both the refresh and the tap read
 * them from the members. Icons and texts are lined up one frame later, in PlaceTexts.
 */
#include "screens/lobby/UIMusicItem.h"

#include <string>

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "screens/lobby/LobbyLayout.h"
#include "screens/lobby/UILoopAnimation.h"
#include "shell/SpriteManager.h"
#include "shell/TranslateManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {

constexpr Vec2 kPadSize{600, 166};
constexpr float kIconX = -196;
constexpr Vec2 kStatePadSize{300, 96};
constexpr float kStateX = 120;
constexpr float kIconGap = 3;  // between a line's icon and its text

ui::Image* MakeSlicedImage(Node* parent, std::string_view name, std::string_view sprite, float border,
                           Vec2 size, Vec2 position = {}) {
    ui::Image* image = ui::MakeSliced(parent, name, sprite, border, size, position);
    image->SetRaycastTarget(false);
    return image;
}

ui::Image* MakeIcon(Node* parent, std::string_view name, std::string_view sprite, Vec2 size,
                    Vec2 position = {}) {
    ui::Image* image = ui::MakeImage(parent, name, sprite, size, position);
    image->SetRaycastTarget(false);
    return image;
}

// State texts stay on one line; a long translation shrinks to the given width instead of wrapping.
ui::Text* MakeStateText(Node* parent, std::string_view name, float width) {
    ui::Text* text = UIStyle::MakeLabel(parent, name, 36, {width, 70});
    text->SetWrap(false);
    text->SetBestFit(true, 18);
    return text;
}

// The breathing glow behind the playing track's guitar.
ui::AnimationClip GlowClip() {
    // Scale and alpha end on the values they start with, 0.92 and 0.55, so the loop has no visible
    // jump.
    ui::AnimationClip clip("Glow", 1.6f, true);
    clip.Add("", ui::AnimProperty::Scale, AnimationCurve{{0, 0.92f}, {0.8f, 1.08f}, {1.6f, 0.92f}})
        .Add("", ui::AnimProperty::Alpha, AnimationCurve{{0, 0.55f}, {0.8f, 0.95f}, {1.6f, 0.55f}});
    return clip;
}

// Three notes rising from the guitar, one after another.
ui::AnimationClip NotesClip() {
    ui::AnimationClip clip("Notes", 2.4f, true);
    for (int i = 0; i < 3; ++i) {
        const float start = 0.8f * static_cast<float>(i);
        // The path addresses a child by name, so it must match the "Note0" to "Note2" nodes made
        // in BuildTemplate.
        const std::string path = "Note" + std::to_string(i);
        AnimationCurve rise{{0, -40}, {start, -40}, {start + 1.4f, 60}, {2.4f, 60}};
        AnimationCurve alpha{{0, 0}, {start, 0}, {start + 0.3f, 1}, {start + 1.4f, 0}, {2.4f, 0}};
        clip.Add(path, ui::AnimProperty::PositionY, rise).Add(path, ui::AnimProperty::Alpha, alpha);
    }
    return clip;
}

}  // namespace

Node* UIMusicItem::BuildTemplate(Node* parent) {
    // The cell is 180 high and its pad 166, which leaves 14 free between the pads of stacked
    // cells.
    Node* root = ui::MakeRect(kTemplateName, parent, {620, kCellHeight});
    auto* item = root->AddBehaviour<UIMusicItem>();
    // The pad sprites are held by the item, so RefreshCellView only has to choose between them.
    item->m_spriteSelectedPad = Sprite::Load("ui/list_cell_selected");
    item->m_spriteNotSelectedPad = Sprite::Load("ui/list_cell");
    item->m_spriteGetPad = Sprite::Load("ui/button_blue_normal");
    item->m_spriteNotOpenPad = Sprite::Load("ui/panel_inset");

    item->m_btnMusic = ui::MakeButton(root, "m_btnMusic", {"ui/list_cell", {}, {}, 40}, kPadSize);
    // The button's own image is the cell's background, so changing its sprite marks the cell as
    // selected.
    item->m_imgPad = item->m_btnMusic->node()->GetBehaviour<ui::Image>();
    Node* pad = item->m_btnMusic->node();

    // Made before the guitar so that the guitar is drawn over the glow.
    ui::Image* glow = MakeIcon(pad, "m_objActiveEffect", "effects/particle_dot", {190, 190}, {kIconX, 0});
    glow->SetColor(UIStyle::kCyan);
    item->m_objActiveEffect = glow->node();
    UILoopAnimation::Attach(item->m_objActiveEffect, GlowClip());

    item->m_imgMusic = MakeIcon(pad, "m_imgMusic", "music/guitar1", {128, 128}, {kIconX, 0});

    item->m_objActiveParticle = ui::MakeRect("m_objActiveParticle", pad, {160, 160}, {kIconX + 70, 10});
    const char* notes[] = {"effects/particle_note", "effects/particle_notes", "effects/particle_note"};
    // The notes stand at x -34, 0 and 34, and at y -40, the height from which NotesClip lets them
    // rise.
    for (int i = 0; i < 3; ++i)
        MakeIcon(item->m_objActiveParticle, "Note" + std::to_string(i), notes[i], {40, 40},
                 {(static_cast<float>(i) - 1) * 34, -40});
    UILoopAnimation::Attach(item->m_objActiveParticle, NotesClip());

    // What the track is to the player, on its state pad.
    item->m_imgStatePad =
        MakeSlicedImage(pad, "m_imgStatePad", "ui/panel_inset", 32, kStatePadSize, {kStateX, 0});
    Node* state = item->m_imgStatePad->node();

    // This group and the three after it fill the same area of the state pad, so they rely on
    // RefreshCellView to hide those that do not apply.
    item->m_objSelected = ui::MakeRect("m_objSelected", state, kStatePadSize);
    ui::Image* check = MakeIcon(item->m_objSelected, "Check", "ui/icon_check", {48, 48}, {-100, 0});
    check->SetColor(UIStyle::kYellow);
    item->m_textSelected = MakeStateText(item->m_objSelected, "m_textSelected", 190);
    // Shifted right to clear the check mark: the mark ends at -100 + 24 = -76, and the 190 wide
    // text begins at 24 - 95 = -71.
    ui::RectTransform::Of(item->m_textSelected->node())->SetAnchoredPosition({24, 0});
    item->m_textSelected->SetColor(UIStyle::kYellow);

    item->m_objComplete = ui::MakeRect("m_objComplete", state, kStatePadSize);
    item->m_textComplete = MakeStateText(item->m_objComplete, "m_textComplete", 260);

    item->m_objOpen = ui::MakeRect("m_objOpen", state, kStatePadSize);
    // The rect is kept because PlaceTexts moves the icon to suit the width of the price; the lock
    // icon below is kept for the same reason.
    item->m_rectOpenGemIcon =
        MakeIcon(item->m_objOpen, "m_rectOpenGemIcon", "ui/icon_gem", {52, 52})->rectTransform();
    item->m_textPrice = MakeStateText(item->m_objOpen, "m_textPrice", 200);
    item->m_textPrice->SetColor(UIStyle::kYellow);

    item->m_objLock = ui::MakeRect("m_objLock", state, kStatePadSize);
    item->m_rectLock = MakeIcon(item->m_objLock, "m_rectLock", "ui/icon_lock", {44, 44})->rectTransform();
    item->m_textOpenLevel = MakeStateText(item->m_objLock, "m_textOpenLevel", 200);
    item->m_textOpenLevel->SetColor(UIStyle::kDimText);
    return root;
}

void UIMusicItem::Awake() {
    // The track and the action are read at tap time, so this one subscription stays right when
    // SetData gives the cell another track. Without an action a tap does nothing.
    m_btnMusic->onClick.Subscribe(this, [this] {
        if (m_actionClickMusic) m_actionClickMusic(m_musicData);
    });
}

void UIMusicItem::OnDestroy() {
    m_btnMusic->onClick.Unsubscribe(this);
}

void UIMusicItem::SetData(MusicData* musicData, std::function<void(MusicData*)> actionClickMusic) {
    m_musicData = musicData;
    m_actionClickMusic = std::move(actionClickMusic);
    RefreshCellView();
}

void UIMusicItem::RefreshCellView() {
    // Without a track or its save record the cell is left as it was.
    if (!m_musicData || !m_musicData->saveData) return;
    const MusicData& music = *m_musicData;
    const LOCK_STATE state = music.saveData->state;
    const SaveUserData* user = Data::User().userData.saveData;
    // Without a user record no track counts as selected.
    const bool sel = user && user->selectMusic == music.index;
    const bool owned = state == LOCK_STATE::COMPLETE;

    m_imgPad->SetSprite(sel ? m_spriteSelectedPad : m_spriteNotSelectedPad);
    m_imgStatePad->SetSprite(owned ? m_spriteGetPad : m_spriteNotOpenPad);
    m_objSelected->SetActive(sel);
    m_objActiveEffect->SetActive(sel);
    m_objActiveParticle->SetActive(sel);
    // The playing track is normally owned too; without the second test its "Use" text would lie
    // over "In Use".
    m_objComplete->SetActive(owned && !sel);
    m_objOpen->SetActive(state == LOCK_STATE::OPEN);
    m_objLock->SetActive(state == LOCK_STATE::CLOSE);

    UIStyle::SetKeyText(m_textSelected, "Normal57");
    UIStyle::SetKeyText(m_textComplete, "Normal56");
    UIStyle::SetPlainText(m_textPrice, std::to_string(music.openGem));
    UIStyle::SetPlainText(m_textOpenLevel,
                          Log::Format("{0} {1}", {TranslateManager::Instance().GetTranslateText("Normal23"),
                                                  std::to_string(music.openLevel)}));
    // Picture numbers run one above the index, so index 0 asks for picture 1. Only a CLOSE track
    // gets the locked picture; one that can be bought already shows the open one.
    LobbyLayout::SetPicture(m_imgMusic,
                            SpriteManager::GetMusicIcon(music.index + 1, state != LOCK_STATE::CLOSE));

    // A placement still waiting from an earlier refresh is dropped, so at most one runs per cell.
    // A new one starts only while the cell is active and enabled.
    StopRoutine(m_coroutinePlace);
    if (isActiveAndEnabled()) m_coroutinePlace = StartRoutine(PlaceTexts());
}

Routine UIMusicItem::PlaceTexts() {
    // The wait lets the texts set in this refresh take effect before icon and text are placed by
    // their size. Both pairs are placed, whichever group is showing.
    co_await NextFrame();
    LobbyLayout::PlaceIconAndText(m_rectOpenGemIcon, m_textPrice, kIconGap, kIconGap);
    LobbyLayout::PlaceIconAndText(m_rectLock, m_textOpenLevel, kIconGap, kIconGap);
}
