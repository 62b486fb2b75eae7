#pragma once

// The menus' and windows' touch input: positions and gestures of the pointer (touch or mouse) and
// the gamepad sticks. Positions are screen pixels unless a name says world. Main thread only.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Shared/TouchDirection.h"

namespace Corvel::Domain::Services::Input {

class IInputHandler {
public:
    virtual ~IInputHandler() = default;

    virtual void Disable() = 0;
    virtual void Enable() = 0;
    virtual glm::vec2 GetPosition() = 0;
    virtual glm::vec2 GetDelta() = 0;
    virtual glm::vec2 GetDeltaHold() = 0;
    virtual glm::vec3 GetDragValue() = 0;
    virtual glm::vec3 GetWorldPosition() = 0;
    virtual glm::vec2 GetStartWorldPosition() = 0;
    virtual glm::vec2 GetStartPosition() = 0;
    virtual Shared::TouchDirection GetTemporalSwipe() = 0;
    virtual glm::vec2 GetLeftJoystick() = 0;
    virtual glm::vec2 GetRightJoystick() = 0;
};

}  // namespace Corvel::Domain::Services::Input
