#pragma once

// Marks its object (its whole tree, from the root) to survive scene loads when it starts. What such
// an object holds from the container must come from the application container (see the engine's
// scene manager: a scene binding held past its scene fails the next load).

#include "platform/engine/Behaviour.h"

namespace Corvel::Root {

class GlobalObject final : public platform::engine::Behaviour {
public:
    void Start() override;
};

}  // namespace Corvel::Root
