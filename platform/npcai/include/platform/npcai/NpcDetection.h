#pragma once

// NpcDetection: what the NPC has noticed, as others may set it. The looking itself is the
// NpcSystem's (its detectionRadius); this is the way to hand it a target from outside.

#include "platform/engine/Behaviour.h"

namespace platform::engine {
class ComponentRegistry;
class Transform;
}  // namespace platform::engine

namespace platform::npcai {

class NpcDetection final : public engine::Behaviour {
public:
    // Makes the target the NpcSystem's combat target (combatState true), kept until it is gone or
    // the NPC resets, whatever the detection radius. No effect without a system or once dead.
    void SetDetectedTarget(engine::Transform& target);
    engine::Transform* DetectedTarget() const;

    static void RegisterComponent(engine::ComponentRegistry& registry);
};

}  // namespace platform::npcai
