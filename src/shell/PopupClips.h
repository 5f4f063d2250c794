#pragma once
// The popups' shared open and close animations, registered once in the animation library.
//
//   PopupOpen          0.32 s: the popup fades in while its "Body" pops from 0.7 past full size
//                      (1.06) and settles at 1
//   PopupOpenComplete  the rest pose: alpha 1, "Body" at scale 1
//   PopupClose         0.16 s: "Body" shrinks to 0.85 while the popup fades out
#include <string_view>

namespace PopupClips {

inline constexpr std::string_view kOpen = "PopupOpen";
inline constexpr std::string_view kOpenComplete = "PopupOpenComplete";
inline constexpr std::string_view kClose = "PopupClose";
inline constexpr std::string_view kBody = "Body";  // the child the clips scale

// Registers the clips (once).
void Register();

}  // namespace PopupClips
