#pragma once

#include <memory>
#include <vector>

#include "platform/tween/detail/TweenCore.h"

namespace platform::tween {

class Tween;

// The token that ties tweens to the object they animate (a pickup, a sign, a window): keep one as
// a member and pass it to Tween::SetOwner. When the token is destroyed, every tween it still owns
// is killed without completing: no further write, no completion callback, the awaitable
// completion cancelled. So no tween writes into an object that is gone.
//
// Not copyable or movable: tweens refer to the object whose lifetime it marks.
// Threading: loop thread only.
class TweenOwner {
public:
    TweenOwner() = default;
    ~TweenOwner();
    TweenOwner(const TweenOwner&) = delete;
    TweenOwner& operator=(const TweenOwner&) = delete;

    // Ends every running tween of this owner now ("stop every tween running on the object"):
    // killed, or completed when `complete` is true (see Tween::Kill). The owner stays usable.
    void KillAll(bool complete = false);

private:
    friend class Tween;
    void Adopt(const std::shared_ptr<detail::TweenCore>& core);

    std::vector<std::weak_ptr<detail::TweenCore>> _tweens;
};

}  // namespace platform::tween
