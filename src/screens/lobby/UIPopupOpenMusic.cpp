/*
 * Shows that a music track has become available, over a pulsing glow, and lets the caller continue
 * once the popup is gone. Open creates the popup and hands the track and the close action to
 * SetData, which sets the picture and the texts. Closing by OK or the back key ends in
 * OnCompleteCloseAniamtion, where the action is run once. That lets a caller chain several
 * announcements, each opened by the action of the one before.
 */
#include "screens/lobby/UIPopupOpenMusic.h"

#include "platform/Node.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/ControllerSetting.h"
#include "screens/lobby/LobbyLayout.h"
#include "screens/lobby/UILoopAnimation.h"
#include "shell/SoundFacade.h"
#include "shell/SpriteManager.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"

using namespace platform;

namespace {

constexpr Vec2 kBodySize{600, 720};

ui::AnimationClip GlowClip() {
    // One pulse takes 2 seconds, growing and brightening to the middle key at 1 second. The first
    // and last keys are equal (scale 0.9, alpha 0.5), so the loop restarts without a jump.
    ui::AnimationClip clip("Glow", 2.f, true);
    clip.Add("", ui::AnimProperty::Scale, AnimationCurve{{0, 0.9f}, {1.f, 1.1f}, {2.f, 0.9f}})
        .Add("", ui::AnimProperty::Alpha, AnimationCurve{{0, 0.5f}, {1.f, 0.9f}, {2.f, 0.5f}});
    return clip;
}

}  // namespace

Node* UIPopupOpenMusic::BuildTemplate(Node* parent) {
    UIStyle::PopupShell shell = UIStyle::MakePopup(parent, ClassName(), kBodySize);
    auto* popup = shell.root->AddBehaviour<UIPopupOpenMusic>();
    UIStyle::MakePad(shell.body);
    popup->m_textCongrats = UIStyle::MakeTitle(shell.body, kBodySize.x);
    ui::Image* glow = ui::MakeImage(shell.body, "Glow", "effects/particle_dot", {300, 300}, {0, 120});
    glow->SetColor(UIStyle::kMagenta);
    glow->SetRaycastTarget(false);
    UILoopAnimation::Attach(glow->node(), GlowClip());
    popup->m_imgIcon = ui::MakeImage(shell.body, "m_imgIcon", "", {128, 128}, {0, 120});
    popup->m_imgIcon->SetRaycastTarget(false);
    // UIStyle::kBodySize is the style's text size; the kBodySize of this file is the popup's width
    // and height.
    popup->m_textExplain =
        UIStyle::MakeLabel(shell.body, "m_textExplain", UIStyle::kBodySize, {520, 160}, {0, -100});
    popup->m_textExplain->SetBestFit(true, 20);
    popup->m_textExplain->SetLineSpacing(1.1f);
    auto ok = UIStyle::MakeButton(shell.body, "m_btnOK", UIStyle::ButtonColor::Green, {280, 96}, {0, -265});
    popup->m_btnOK = ok.button;
    popup->m_textOK = ok.label;
    return shell.root;
}

void UIPopupOpenMusic::OnEnable() {
    PopupBaseAnimation::OnEnable();
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::rewardPopup);
    // The texts depend on the language alone, so SetText can run at any time, even before SetData.
    Controller::Setting::m_eventChangeLanguage.Subscribe(this, [this] { SetText(); });
}

void UIPopupOpenMusic::OnDisable() {
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(this);
    PopupBaseAnimation::OnDisable();
}

bool UIPopupOpenMusic::Open(MusicData* musicData, std::function<void()> actionClose) {
    auto* popup = UIManager::Instance().OpenPopup<UIPopupOpenMusic>();
    // On failure the action is dropped uncalled, so a caller that relies on it to go on must check
    // the result and continue by itself.
    if (!popup) return false;
    popup->SetData(musicData, std::move(actionClose));
    return true;
}

void UIPopupOpenMusic::SetData(MusicData* musicData, std::function<void()> actionClose) {
    m_musicData = musicData;
    // Replaces whatever action was stored; it stays here until the close animation has ended.
    m_actionClose = std::move(actionClose);
    // The track's own picture number (the music list shows index + 1).
    if (musicData) LobbyLayout::SetPicture(m_imgIcon, SpriteManager::GetMusicIcon(musicData->index, true));
    SetText();
}

void UIPopupOpenMusic::SetText() {
    UIStyle::SetKeyText(m_textCongrats, "Normal168");
    UIStyle::SetKeyText(m_textExplain, "Normal251");
    UIStyle::SetKeyText(m_textOK, "Normal09");
}

void UIPopupOpenMusic::AddButtonEvent() {
    m_btnOK->onClick.Subscribe(this, [this] { OnClickOK(); });
}

void UIPopupOpenMusic::RemoveButtonEvent() {
    m_btnOK->onClick.Unsubscribe(this);
}

void UIPopupOpenMusic::OnClickOK() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::button);
    Close();
}

void UIPopupOpenMusic::OnAndroidBackKey() {
    OnClickOK();
}

void UIPopupOpenMusic::OnCompleteCloseAniamtion() {
    PopupBaseAnimation::OnCompleteCloseAniamtion();
    // Taken first: the action may open this popup again for the next track.
    std::function<void()> action = std::move(m_actionClose);
    // The move leaves the member in an unspecified state. It must be emptied before the call and
    // not after it, or an action stored by a reopening would be wiped.
    m_actionClose = {};
    if (action) action();
}
