#pragma once

// The exit: alpha 1, the window at its starting position, then the slide (ease in circular) over
// `duration` and the fade to 0 (linear) over half of it; completes when the fade ends, while the
// slide goes on to the end.

#include "View/Transitions/ITransition.h"

namespace Corvel::View::Transitions {

class FadeOut final : public ITransition {
public:
    platform::async::Task<> Execute(platform::ui::RectTransform& transform, glm::vec2 startingPos,
                                    glm::vec2 endingPos, float duration) override;
};

}  // namespace Corvel::View::Transitions
