#pragma once

// A window's entrance or exit: slides the window's rectangle from one anchored position to another
// over `duration` seconds of real time (so it plays while a pop-up holds the game at time scale 0)
// while fading the canvas group on the rectangle's object in or out; the task completes when the
// fade ends. The rectangle's object needs a canvas group (std::invalid_argument otherwise). Window
// views take the transitions bound under FadeIn and FadeOut. Main thread only.

#include <glm/vec2.hpp>

#include "platform/async/Task.h"

namespace platform::ui {
class RectTransform;
}

namespace Corvel::View::Transitions {

class ITransition {
public:
    virtual ~ITransition() = default;
    virtual platform::async::Task<> Execute(platform::ui::RectTransform& transform, glm::vec2 startingPos,
                                            glm::vec2 endingPos, float duration) = 0;
};

}  // namespace Corvel::View::Transitions
