/*
 * Forwards targets to the NpcSystem on the same object and reads them back from there, keeping no
 * state of its own.
 */
#include "platform/npcai/NpcDetection.h"

#include "platform/engine/ComponentFields.h"
#include "platform/npcai/NpcSystem.h"

namespace platform::npcai {

void NpcDetection::SetDetectedTarget(engine::Transform& target) {
    if (NpcSystem* system = GetComponent<NpcSystem>()) system->Engage(target);
}

// Answers the system's current combat target, so one the system found by itself shows up here too.
engine::Transform* NpcDetection::DetectedTarget() const {
    const NpcSystem* system = GetComponent<NpcSystem>();
    return system != nullptr ? system->combatTarget.Get() : nullptr;
}

void NpcDetection::RegisterComponent(engine::ComponentRegistry& registry) {
    registry.Register<NpcDetection>("NpcDetection");
}

}  // namespace platform::npcai
