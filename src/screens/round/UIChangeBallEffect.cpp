/*
 * Runs an endless preview of the ball skins, in which the next icon slides in from the right and
 * takes the place of the current one. Two images share one sliding root behind a mask: m_imgBall
 * holds the current ball, m_imgBallDummy the next. The Change routine loads the next icon, plays
 * the slide, then copies that icon to the first image and puts the root back, ready for the
 * following round.
 */
#include "screens/round/UIChangeBallEffect.h"

#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "shell/SpriteManager.h"
#include "tables/Data.h"

using namespace platform;

namespace {
constexpr const char* kChange = "ChangeBallAnimation";
constexpr const char* kNewState = "New State";
constexpr float kSlide = 56;  // the next ball starts this far right of the current one
constexpr float kSlideTime = 0.35f;
}  // namespace

UIChangeBallEffect* UIChangeBallEffect::Build(Node* parent, float size) {
    Node* mask = ui::MakeRect("UIChangeBallEffect", parent, {size, size});
    mask->AddBehaviour<ui::RectMask>();
    auto* effect = mask->AddBehaviour<UIChangeBallEffect>();
    effect->m_transRoot = ui::MakeRect("m_transRoot", mask, {size, size});
    effect->m_imgBall = ui::MakeImage(effect->m_transRoot, "m_imgBall", "", {kIconHeight, kIconHeight});
    // It waits 56 to the right, and the slide moves the root 56 to the left, so it ends exactly
    // where m_imgBall began. Both distances must stay equal.
    effect->m_imgBallDummy =
        ui::MakeImage(effect->m_transRoot, "m_imgBallDummy", "", {kIconHeight, kIconHeight}, {kSlide, 0});
    effect->m_imgBall->SetRaycastTarget(false);
    effect->m_imgBallDummy->SetRaycastTarget(false);

    effect->m_animChangeBall = mask->AddBehaviour<ui::AnimationPlayer>();
    ui::AnimationClip change(kChange, kSlideTime);
    change.Add("m_transRoot", ui::AnimProperty::PositionX,
               AnimationCurve::EaseInOut(0, 0, kSlideTime, -kSlide));
    effect->m_animChangeBall->AddClip(std::move(change));
    // A clip of zero length that holds the root at x = 0, the start position of the slide.
    ui::AnimationClip rest(kNewState, 0);
    rest.Add("m_transRoot", ui::AnimProperty::PositionX, AnimationCurve{{0, 0}});
    effect->m_animChangeBall->AddClip(std::move(rest));
    return effect;
}

void UIChangeBallEffect::OnEnable() {
    // A routine left from an earlier showing would move the same root, so it is stopped before the
    // new one starts at ball 0.
    StopRoutine(m_coroutineChange);
    m_coroutineChange = StartRoutine(Change());
}

void UIChangeBallEffect::SetIcon(ui::Image* image, int index) {
    if (!image) return;
    auto sprite = SpriteManager::GetBallIcon(index);
    image->SetSprite(sprite);
    if (auto* rect = ui::RectTransform::Of(image->node())) {
        // The height is fixed and the width follows the picture's proportions: a 100 by 50 sprite
        // is drawn twice as wide as high. Without a sprite, or with a height of 0, the box is
        // square, which also avoids dividing by zero.
        const float width =
            sprite && sprite->height() > 0
                ? static_cast<float>(sprite->width()) * kIconHeight / static_cast<float>(sprite->height())
                : kIconHeight;
        rect->SetSize({width, kIconHeight});
    }
}

Routine UIChangeBallEffect::Change() {
    m_index = 0;
    SetIcon(m_imgBall, 0);
    ui::AnimationPlayer* anim = m_animChangeBall;
    for (;;) {
        int next = m_index + 1;
        // The first index without data ends the list: with balls 0 to 4, index 5 finds nothing and
        // the round starts again at 0.
        if (!Data::Ball().GetBallData(next)) next = 0;
        SetIcon(m_imgBallDummy, next);
        if (anim) {
            anim->Play(kChange);
            // Named, not a temporary of the co_await (see platform/Routine.h).
            Wait playing = WaitWhile([anim] { return anim->normalizedTime() < 1 && anim->isPlaying(); });
            // Ends when the clip is through or is no longer playing, so a stopped player cannot
            // hold the loop here.
            co_await playing;
            anim->Play(kNewState);
        }
        m_index = next;
        // The icon swap and the reset of the root belong together, with no wait between them.
        // Resetting the root alone would bring the old ball back into view.
        SetIcon(m_imgBall, next);
        m_transRoot->SetLocalPosition({0, 0, 0});
        co_await WaitSeconds(kStayTime);
    }
}
