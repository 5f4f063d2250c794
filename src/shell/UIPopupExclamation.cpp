/*
 * Shows a combo icon that pops in, holds, fades and then closes its own popup. Enabling starts the
 * sound, the clip and the close routine, while the icon is chosen separately through SetData. The
 * clip and the routine both take their length from kShowSeconds.
 */
#include "shell/UIPopupExclamation.h"

#include <string>

#include "platform/AnimationCurve.h"
#include "platform/Node.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "shell/ExclamationArt.h"
#include "shell/SoundFacade.h"
#include "shell/UIManager.h"

using namespace platform;

namespace {
constexpr std::string_view kPop = "ExclamationPop";
}

Node* UIPopupExclamation::BuildTemplate(Node* parent) {
    Node* root = ui::MakeStretch(ClassName(), parent);
    auto* popup = root->AddBehaviour<UIPopupExclamation>();
    popup->m_arraySpriteExclamation = ExclamationArt::Sprites();
    popup->m_imgIcon = ui::MakeImage(root, "Icon", "", {260, 130}, {0, 250});
    popup->m_imgIcon->SetSprite(popup->m_arraySpriteExclamation[0]);
    popup->m_imgIcon->SetRaycastTarget(false);
    // Pops in past full size, holds, and fades just before the popup closes (game time, like
    // the close).
    ui::AnimationClip pop(std::string(kPop), static_cast<float>(kShowSeconds));
    // Scale overshoots to 1.15 at 0.16 s and settles at 1 by 0.3 s, as the tilt of -8 reaches 0.
    // Alpha holds until 1.35 s and reaches 0 at 1.7 s, equal to kShowSeconds; the key times are
    // literals, so a new duration means moving them too.
    pop.Add("Icon", ui::AnimProperty::Scale,
            AnimationCurve{Keyframe{0, 0.3f, 0, 9}, Keyframe{0.16f, 1.15f, 0, 0}, Keyframe{0.3f, 1, 0, 0}})
        .Add("Icon", ui::AnimProperty::Rotation, AnimationCurve{Keyframe{0, -8}, Keyframe{0.3f, 0}})
        .Add("Icon", ui::AnimProperty::Alpha,
             AnimationCurve{Keyframe{0, 1}, Keyframe{1.35f, 1}, Keyframe{1.7f, 0}});
    popup->m_anim = root->AddBehaviour<ui::AnimationPlayer>();
    popup->m_anim->AddClip(std::move(pop));
    return root;
}

// The bounds are exclusive and tested from the highest down: 25 gives 0, 26 gives 1, 31 gives 2
// and 36 gives 3. The result must stay within the four sprites of the array.
int UIPopupExclamation::IconIndex(int brickCombo) {
    if (brickCombo > 35) return 3;
    if (brickCombo > 30) return 2;
    if (brickCombo > 25) return 1;
    return 0;
}

void UIPopupExclamation::SetData(int brickCombo) {
    const auto& sprite = m_arraySpriteExclamation[static_cast<size_t>(IconIndex(brickCombo))];
    // With an empty sprite slot the icon keeps the picture it had.
    if (!m_imgIcon || !sprite) return;
    m_imgIcon->SetSprite(sprite);
    m_imgIcon->SetNativeSize();
}

void UIPopupExclamation::OnEnable() {
    SoundFacade::Get().PlayEffectSound(SOUND_EFFECT_TYPE::exclamation);
    if (m_anim) m_anim->Play(kPop);
    // A close still pending from an earlier showing would otherwise cut this one short.
    StopRoutine(m_coroutineClose);
    m_coroutineClose = StartRoutine(CloseAfterShow());
}

void UIPopupExclamation::OnDisable() {
    StopRoutine(m_coroutineClose);
}

Routine UIPopupExclamation::CloseAfterShow() {
    co_await WaitSeconds(kShowSeconds);
    UIManager::Instance().ClosePopup(this);
}
