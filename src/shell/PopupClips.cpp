/*
 * Registers three animation clips for popups in the shared library, each pairing a scale curve for
 * the body child with an alpha curve for the popup.
 */
#include "shell/PopupClips.h"

#include <string>

#include "platform/AnimationCurve.h"
#include "platform/ui/Animation.h"

using platform::AnimationCurve;
using platform::Keyframe;
using platform::ui::AnimationClip;
namespace AnimationLibrary = platform::ui::AnimationLibrary;
using platform::ui::AnimProperty;

namespace PopupClips {

void Register() {
    // The open clip stands for the whole set: once it is found, none of the three is registered
    // again.
    if (AnimationLibrary::Find(kOpen)) return;
    const std::string body(kBody);

    AnimationClip open(std::string(kOpen), 0.32f);
    // An overshoot that settles: quick rise, a small bounce past full size, flat at the end.
    open.Add(body, AnimProperty::Scale,
             AnimationCurve{Keyframe{0, 0.7f, 0, 2.4f}, Keyframe{0.2f, 1.06f, 0, 0},
                            Keyframe{0.32f, 1.f, 0, 0}})
        .Add("", AnimProperty::Alpha, AnimationCurve::EaseInOut(0, 0, 0.14f, 1));
    AnimationLibrary::Register(std::move(open));

    AnimationClip rest(std::string(kOpenComplete), 0);
    rest.Add(body, AnimProperty::Scale, AnimationCurve{Keyframe{0, 1}})
        .Add("", AnimProperty::Alpha, AnimationCurve{Keyframe{0, 1}});
    AnimationLibrary::Register(std::move(rest));

    AnimationClip close(std::string(kClose), 0.16f);
    // Starts at scale 1 and alpha 1, the pose the other two clips end in, so closing a settled
    // popup does not jump.
    close.Add(body, AnimProperty::Scale, AnimationCurve::EaseInOut(0, 1, 0.16f, 0.85f))
        .Add("", AnimProperty::Alpha, AnimationCurve::Linear(0, 1, 0.16f, 0));
    AnimationLibrary::Register(std::move(close));
}

}  // namespace PopupClips
