#pragma once

// The handler of a mission scene object ("Breakable"): what a weapon's hit asks of it.

#include <cstdint>

namespace ZQ::Scripts::Root::Player {

// The kind of weapon that struck a breakable object.
enum class TriggerType : std::int32_t { Bullet = 0, Meelee = 1, Throwable = 2 };

class IMissionObjectHandler {
public:
    virtual ~IMissionObjectHandler() = default;
    virtual void ActivateChildrens(TriggerType triggerType) = 0;
};

}  // namespace ZQ::Scripts::Root::Player
