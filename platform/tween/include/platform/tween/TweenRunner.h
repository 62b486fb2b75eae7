#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/loop/MainLoop.h"
#include "platform/tween/detail/TweenCore.h"

namespace platform::tween {

// Advances the tweens of one loop. It is one handler of the loop's Update phase, registered when
// the loop's first tween is created (or when For() is first called): it runs after every Update
// handler added before that moment and before those added later. The game's start-up calls For()
// right after the engine has registered its behaviour update, so tweens always advance after the
// behaviours' Update, in the same frame, and before Continuations and LateUpdate.
//
// Within the phase, tweens advance in the order they were created. A tween created during the
// phase (by a setter, a completion callback or an awaiter resumed by a completion) writes its
// first value in the next frame.
//
// The runner lives as long as its loop; destroying the loop drops its tweens without any write
// or callback. Loop thread only.
class TweenRunner {
public:
    static TweenRunner& For(loop::MainLoop& loop);

    // Tweens registered and not yet dropped (those ended during a frame go at its end).
    std::size_t Count() const { return _tweens.size(); }

    explicit TweenRunner(loop::MainLoop& loop);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    void Add(std::shared_ptr<detail::TweenCore> core);

private:
    void Update();

    loop::MainLoop& _loop;
    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
};

}  // namespace platform::tween
