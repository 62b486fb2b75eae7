/*
 * Plays window entrances and exits through one shared coroutine. FadeIn and FadeOut only choose
 * the alphas, the fade length and the slide's easing, then return Run's task. Run puts the window
 * in its starting state, starts two independent tweens and waits for the fade alone.
 */
#include <stdexcept>

#include "View/Transitions/FadeIn.h"
#include "View/Transitions/FadeOut.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Corvel::View::Transitions {

namespace {

// The group must sit on the rectangle's own object; the error names that object.
platform::ui::CanvasGroup& GroupOf(platform::ui::RectTransform& transform) {
    auto* group = transform.GetGameObject().GetComponent<platform::ui::CanvasGroup>();
    if (group == nullptr)
        throw std::invalid_argument("window '" + transform.GetGameObject().Name() +
                                    "' has no canvas group to fade");
    return *group;
}

// One transition: the slide and the fade run side by side; the task ends with the fade.
platform::async::Task<> Run(platform::ui::RectTransform& transform, glm::vec2 startingPos,
                            glm::vec2 endingPos, float duration, float startAlpha, float endAlpha,
                            float fadeDuration, platform::tween::Ease slideEase) {
    // Looked up before anything is changed, so a missing group throws with alpha and position
    // untouched.
    platform::ui::CanvasGroup& group = GroupOf(transform);
    group.alpha = startAlpha;
    transform.SetAnchoredPosition(startingPos);
    // The tweens hold object references instead of the raw references, and test them at each step,
    // because the window may be destroyed while they run. The slide in particular can still be
    // running after the task has completed.
    platform::engine::ObjectRef<platform::ui::RectTransform> rect(&transform);
    platform::engine::ObjectRef<platform::ui::CanvasGroup> fading(&group);
    platform::tween::To(startingPos, endingPos, duration,
                        [rect](const glm::vec2& p) {
                            if (rect) rect->SetAnchoredPosition(p);
                        })
        .SetEase(slideEase)
        .SetClock(platform::tween::Clock::Real);
    // The completion callback holds a copy of this source, and completing that copy finishes the
    // task awaited below.
    platform::async::TaskCompletionSource<bool> done;
    platform::tween::To(startAlpha, endAlpha, fadeDuration,
                        [fading](const float& a) {
                            if (fading) fading->alpha = a;
                        })
        .SetEase(platform::tween::Ease::Linear)
        .SetClock(platform::tween::Clock::Real)
        .OnComplete([done]() mutable { done.TrySetResult(true); });
    platform::async::Task<bool> finished = done.Task();
    co_await finished;
}

}  // namespace

platform::async::Task<> FadeIn::Execute(platform::ui::RectTransform& transform, glm::vec2 startingPos,
                                        glm::vec2 endingPos, float duration) {
    return Run(transform, startingPos, endingPos, duration, 0.0f, 1.0f, duration,
               platform::tween::Ease::OutSine);
}

platform::async::Task<> FadeOut::Execute(platform::ui::RectTransform& transform, glm::vec2 startingPos,
                                         glm::vec2 endingPos, float duration) {
    // Halving the fade lets the caller continue early: with duration 0.4 the task completes after
    // 0.2 seconds, while the slide runs for another 0.2.
    return Run(transform, startingPos, endingPos, duration, 1.0f, 0.0f, duration * 0.5f,
               platform::tween::Ease::InCirc);
}

}  // namespace Corvel::View::Transitions
