#include "platform/tween/TweenOwner.h"

#include <algorithm>
#include <utility>

namespace platform::tween {

TweenOwner::~TweenOwner() {
    KillAll(false);
}

void TweenOwner::Adopt(const std::shared_ptr<detail::TweenCore>& core) {
    // Drop the ended ones now and then, so an owner that starts tweens all its life stays small.
    if (_tweens.size() >= 16 && _tweens.size() == _tweens.capacity()) {
        std::erase_if(_tweens, [](const std::weak_ptr<detail::TweenCore>& w) {
            auto c = w.lock();
            return !c || !c->Live();
        });
    }
    _tweens.push_back(core);
}

void TweenOwner::KillAll(bool complete) {
    // Taken out first: ending a tween runs callbacks and resumes awaiters, which may start new
    // tweens on this owner or destroy it.
    auto tweens = std::move(_tweens);
    _tweens.clear();
    for (auto& weak : tweens) {
        if (auto core = weak.lock()) {
            if (complete) {
                core->Finish();
            } else {
                core->Kill();
            }
        }
    }
}

}  // namespace platform::tween
