/*
 * Turns a given animation clip into an endless decoration on a node. Attach copies the clip's
 * tracks into a looping one, stores it in the node's animation player and adds a behaviour that
 * starts it on each enable.
 */
#include "screens/lobby/UILoopAnimation.h"

#include <string>

#include "platform/Node.h"
#include "platform/ui/Animation.h"

using namespace platform;

namespace {
constexpr const char* kLoopClip = "Loop";
}

UILoopAnimation* UILoopAnimation::Attach(Node* node, ui::AnimationClip clip) {
    // An existing player is reused, which also switches its other clips to real time.
    auto* player = node->GetBehaviour<ui::AnimationPlayer>();
    if (!player) player = node->AddBehaviour<ui::AnimationPlayer>();
    player->SetUpdateMode(ui::AnimationUpdateMode::RealTime);
    // Stored under one name whatever the caller called it: the player plays it by that name.
    ui::AnimationClip loop(kLoopClip, clip.length(), true);
    for (const ui::AnimationTrack& track : clip.tracks()) loop.Add(track.path, track.property, track.curve);
    player->AddClip(std::move(loop));
    auto* self = node->AddBehaviour<UILoopAnimation>();
    self->m_anim = player;
    // The pointer is to a string constant, so it stays valid without being owned.
    self->m_clip = kLoopClip;
    return self;
}

// The check covers an enable that comes before Attach has stored the player.
void UILoopAnimation::OnEnable() {
    if (m_anim) m_anim->Play(m_clip);
}
