/*
 * Ties a particle object and its sound to the mission events and logs the deactivation path.
 */
#include "Root/Player/Missions/MissionObjectParticleTrigger.h"

#include <string>

#include "Root/Audio/AudioClipFieldCodec.h"
#include "Root/Player/Missions/MissionSceneObject.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

void MissionObjectParticleTrigger::TriggerActions() {
    GetWorld().Log().Log(std::string("DeactivateFlag: ") + (deactivateFlag ? "True" : "False"));
    // The base picks the branch from the same flag. With a camera show it only starts the routine,
    // so the message below can be logged before the effect is hidden.
    MissionTriggerBase::TriggerActions();
    if (deactivateFlag) GetWorld().Log().Log("Deactivate event on Particle Trigger");
}

void MissionObjectParticleTrigger::Action(bool deactivate, bool) {
    if (auto* fx = particleFX.Get()) fx->SetActive(!deactivate);
    if (deactivate) {
        // Stops the object's audio source itself, so other sounds playing on that source end too.
        if (auto* source = _audioSource.Get()) source->Stop();
    } else {
        PlayEventSound();
    }
}

void MissionObjectParticleTrigger::DescribeFields(
    platform::engine::ComponentTypeBuilder<MissionObjectParticleTrigger>& f) {
    DescribeTriggerFields(f);
    f.Field("particleFX", &MissionObjectParticleTrigger::particleFX);
}

}  // namespace ZQ::Scripts::Root::Player
