#pragma once

// A controller document that cannot be used: not JSON, a wrong form, an unknown key, a name that
// points nowhere, a state behaviour type that is not registered. The message names the file and
// the place in the document ("layers[1].states[0].transitions[2].conditions[0]").

#include <string>

#include "platform/engine/Errors.h"

namespace platform::animation {

class AnimatorControllerError : public engine::ContentError {
public:
    AnimatorControllerError(std::string file, std::string where, std::string problem)
        : engine::ContentError(std::move(file), "", "", std::move(where), std::move(problem)) {}
};

}  // namespace platform::animation
