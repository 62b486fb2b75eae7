/*
 * Declares a pickup that heals the player through SetType, together with the injection entry that
 * names the audio service for its Configure method.
 */
#pragma once

// The payload of a health pickup: gives the player `healthToAdd` hit points.

#include "Domain/Services/Audio/IAudioService.h"
#include "Root/Player/Core/IPickup.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace ZQ::Scripts::Root::Player {

class PlayerHealth;

class HealthPickup final : public platform::engine::Behaviour, public IPickup {
public:
    platform::engine::ObjectRef<PlayerHealth> _health;  // found by type at start
    int healthToAdd = 25;

    // Stores only the address, so the service must outlive the pickup. Until this runs the pointer
    // is null and SetType plays no sound.
    void Configure(Corvel::Domain::Services::Audio::IAudioService& audioService) {
        _audioService = &audioService;
    }
    void Start() override;
    void SetType() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<HealthPickup>& f);

private:
    Corvel::Domain::Services::Audio::IAudioService* _audioService = nullptr;
};

}  // namespace ZQ::Scripts::Root::Player

// The arguments listed here must match Configure's parameters in type and order; the audio service
// is selected by its ID.
template <>
struct platform::di::Inject<ZQ::Scripts::Root::Player::HealthPickup> {
    using ConfigureArgs =
        platform::di::Args<platform::di::Id<Corvel::Domain::Services::Audio::IAudioService,
                                            Corvel::Shared::InjectionReferences::AudioService>>;
};
