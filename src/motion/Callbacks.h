#pragma once
// Receivers of the move and tween routines. Every receiver is optional unless its routine says
// otherwise; an empty one is skipped.
#include <functional>

namespace Util {

using OnComplete = std::function<void()>;
template <class T>
using OnChange = std::function<void(T)>;

}  // namespace Util
