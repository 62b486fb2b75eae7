#pragma once

// The entrance: alpha 0, the window at its starting position, then over `duration` the slide (ease
// out sine) and the fade to 1 (linear); completes when the fade ends.

#include "View/Transitions/ITransition.h"

namespace Corvel::View::Transitions {

class FadeIn final : public ITransition {
public:
    platform::async::Task<> Execute(platform::ui::RectTransform& transform, glm::vec2 startingPos,
                                    glm::vec2 endingPos, float duration) override;
};

}  // namespace Corvel::View::Transitions
