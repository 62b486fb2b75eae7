#pragma once

// The payload of an ammunition pickup: adds `ammo` units of `_ammoType` to the inventory, refreshes
// the HUD's slot counts and, when the weapon in hand takes that ammunition, its in-hand count.

#include "Domain/DataAccess/IInventoryDataAccess.h"
#include "Domain/Services/Audio/IAudioService.h"
#include "Root/Player/Core/IPickup.h"
#include "Shared/AmmoType.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace ZQ::Scripts::Root::Player {

class InGameHUDManager;

class AmmoPickup final : public platform::engine::Behaviour, public IPickup {
public:
    Corvel::Shared::AmmoType _ammoType = Corvel::Shared::AmmoType::Gun;  // authored
    int ammo = 30;
    platform::engine::ObjectRef<InGameHUDManager> _inGameHUDManager;  // found by type at start

    void Configure(Corvel::Domain::DataAccess::IInventoryDataAccess& inventory,
                   Corvel::Domain::Services::Audio::IAudioService& audioService) {
        _inventory = &inventory;
        _audioService = &audioService;
    }
    void Start() override;
    void SetType() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<AmmoPickup>& f);

private:
    Corvel::Domain::DataAccess::IInventoryDataAccess* _inventory = nullptr;
    Corvel::Domain::Services::Audio::IAudioService* _audioService = nullptr;
};

}  // namespace ZQ::Scripts::Root::Player

template <>
struct platform::di::Inject<ZQ::Scripts::Root::Player::AmmoPickup> {
    using ConfigureArgs =
        platform::di::Args<Corvel::Domain::DataAccess::IInventoryDataAccess,
                           platform::di::Id<Corvel::Domain::Services::Audio::IAudioService,
                                            Corvel::Shared::InjectionReferences::AudioService>>;
};
