/*
 * Builds and runs two overlays that close themselves. The banner reads the current level when it
 * is enabled and starts one clip, whose event at time 0 triggers the sound and whose end closes
 * the popup. The pause has no clip: a coroutine waits, hands control to a stored listener and then
 * closes. Enabling either popup starts its run, so the opener needs no separate start call.
 */
#include "screens/round/UIPopupRoundEffects.h"

#include "platform/Node.h"
#include "platform/ui/Animation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "screens/round/RoundUi.h"
#include "shell/UIManager.h"
#include "shell/UIStyle.h"
#include "tables/Data.h"
#include "tables/IngameData.h"

using namespace platform;

namespace {
constexpr const char* kSoundEvent = "boxPopup";
constexpr float kLength = 1.3f;
}  // namespace

Node* UIPopupStartEffect::BuildTemplate(Node* parent) {
    Node* root = ui::MakeStretch(ClassName(), parent);
    auto* popup = root->AddBehaviour<UIPopupStartEffect>();
    // The banner is display only: the group lets touches through, and the two images below switch
    // off their own raycast as well.
    root->AddBehaviour<ui::CanvasGroup>()->SetBlocksRaycasts(false);
    Node* banner = ui::MakeRect("Banner", root, {560, 130}, {0, 120});
    ui::Image* ribbon = ui::MakeSliced(banner, "Ribbon", "ui/popup_title", 56, {560, 130});
    ribbon->SetRaycastTarget(false);
    popup->m_textLevel = RoundUi::MakeLabel(banner, "m_textLevel", 64, {460, 100});
    popup->m_textLevel->SetWrap(false);
    popup->m_textLevel->SetBestFit(true, 28);
    popup->m_textLevel->SetColor(UIStyle::kYellow);
    ui::Image* hard = ui::MakeImage(banner, "m_objHard", "ui/icon_hard", {70, 70}, {10, 10}, {1, 1});
    hard->SetRaycastTarget(false);
    popup->m_objHard = hard->node();

    popup->m_anim = root->AddBehaviour<ui::AnimationPlayer>();
    // The track path "Banner" has to match the child's node name. Scale overshoots to 1.12 at 0.22
    // s and settles at 1 by 0.34 s; alpha is full from 0.15 s to 1.0 s and fades out over the last
    // 0.3 s.
    ui::AnimationClip clip(kAnimation, kLength);
    clip.Add("Banner", ui::AnimProperty::Scale,
             AnimationCurve{{0, 0.2f}, {0.22f, 1.12f}, {0.34f, 1}, {kLength, 1}})
        .Add("", ui::AnimProperty::Alpha, AnimationCurve{{0, 0}, {0.15f, 1}, {1.0f, 1}, {kLength, 0}})
        .AddEvent(0, kSoundEvent);
    popup->m_anim->AddClip(std::move(clip));
    return root;
}

void UIPopupStartEffect::Awake() {
    m_anim->onEvent.Subscribe(this, [](const std::string&, const std::string& event) {
        if (event == kSoundEvent) RoundUi::Play(SOUND_EFFECT_TYPE::boxPopup);
    });
    m_anim->onClipEnd.Subscribe(this, [this](const std::string& clip) {
        if (clip == kAnimation) UIManager::Instance().ClosePopup(this);
    });
}

void UIPopupStartEffect::OnDestroy() {
    if (m_anim) {
        m_anim->onEvent.Unsubscribe(this);
        m_anim->onClipEnd.Unsubscribe(this);
    }
}

void UIPopupStartEffect::OnEnable() {
    const int32_t level = Data::Ingame().level;
    UIStyle::SetPlainText(m_textLevel, RoundUi::LevelText(level));
    const LevelData* data = Data::Level().GetLevelData(level);
    RoundUi::SetActive(m_objHard, data && data->isHard);
    m_anim->Play(kAnimation);
}

Node* UIPopupReduceHpEffect::BuildTemplate(Node* parent) {
    Node* root = ui::MakeStretch(ClassName(), parent);
    root->AddBehaviour<UIPopupReduceHpEffect>();
    return root;
}

void UIPopupReduceHpEffect::OnEnable() {
    SetData({});
}

void UIPopupReduceHpEffect::SetData(std::function<void()> actionOnComplete) {
    m_actionOnComplete = std::move(actionOnComplete);
    // OnEnable has already begun a wait. Without this stop both would run, and the earlier one
    // would take the new listener and close too soon.
    StopRoutine(m_coroutineWait);
    m_coroutineWait = StartRoutine(Wait());
}

Routine UIPopupReduceHpEffect::Wait() {
    co_await WaitSeconds(kWaitTime);
    // Copied first: the listener may open this popup again.
    std::function<void()> action = std::move(m_actionOnComplete);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    m_actionOnComplete = nullptr;
    if (action) action();
    UIManager::Instance().ClosePopup(this);
}
