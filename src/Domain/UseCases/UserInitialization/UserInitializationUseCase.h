#pragma once

// The user set-up run once per start-up, after the preload.

#include <string>
#include <vector>

#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/DataAccess/ITitleDataAccess.h"
#include "Domain/DataAccess/IUserDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/Services/Audio/IAudioService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/Reward/IEconomyJournal.h"
#include "Domain/Services/Serializer/ISerializer.h"
#include "Domain/UseCases/UserInitialization/IUserInitialization.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::UserInitialization {

class UserInitializationUseCase final : public IUserInitialization {
public:
    UserInitializationUseCase(
        DataAccess::IUserDataAccess& userDataAccess, DataAccess::ILocalDataAccess& localDataAccess,
        Services::Audio::IAudioService& audioService, DataAccess::IWeaponDataAccess& weaponDataAccess,
        Services::Debug::IDebugService& debugService, Services::Serializer::ISerializer& serializer,
        DataAccess::ITitleDataAccess& titleDataAccess, Services::Reward::IEconomyJournal& economyJournal)
        : _userDataAccess(userDataAccess),
          _localDataAccess(localDataAccess),
          _audioService(audioService),
          _weaponDataAccess(weaponDataAccess),
          _debugService(debugService),
          _serializer(serializer),
          _titleDataAccess(titleDataAccess),
          _economyJournal(economyJournal) {}

    // A new player (no "IsAlreadyUser" record, or false): IsNewGame is set; the title's initial weapons
    // the player does not own are granted (level 1, no modifiers, note "Initial Weapons"), the default
    // local configuration is written, the equipped slots become the whole initial list, and the player
    // record is created. A returning player on a new device (no stored field of view, or no equipped-slot
    // record) gets the same loadout repair without the record; a returning player's data is then loaded.
    // Both continue with the quest list (loaded, or created when absent) and apply the stored audio
    // switches. Last, the purchases, upgrades and rewards that a previous run left unfinished are
    // finished or given back (the economy journal), before the store can open. A failing step faults the
    // task; nothing already written is undone.
    platform::async::Task<> Initialize() override;

private:
    // Grants the initial weapons not owned yet (in title-data order), then writes the default
    // configuration and sets the equipped slots to the whole initial list.
    platform::async::Task<> GiveInitialLoadout();

    DataAccess::IUserDataAccess& _userDataAccess;
    DataAccess::ILocalDataAccess& _localDataAccess;
    Services::Audio::IAudioService& _audioService;
    DataAccess::IWeaponDataAccess& _weaponDataAccess;
    Services::Debug::IDebugService& _debugService;
    [[maybe_unused]] Services::Serializer::ISerializer& _serializer;  // received, not used by the set-up
    DataAccess::ITitleDataAccess& _titleDataAccess;
    Services::Reward::IEconomyJournal& _economyJournal;
    std::vector<std::string> _initialWeapons;  // only while a set-up runs
};

}  // namespace Corvel::Domain::UseCases::UserInitialization

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::UserInitialization::UserInitializationUseCase> {
    using Args = platform::di::Args<
        Corvel::Domain::DataAccess::IUserDataAccess, Corvel::Domain::DataAccess::ILocalDataAccess,
        platform::di::Id<Corvel::Domain::Services::Audio::IAudioService,
                         Corvel::Shared::InjectionReferences::AudioService>,
        platform::di::Id<Corvel::Domain::DataAccess::IWeaponDataAccess,
                         Corvel::Shared::InjectionReferences::Weapon>,
        Corvel::Domain::Services::Debug::IDebugService,
        platform::di::Id<Corvel::Domain::Services::Serializer::ISerializer,
                         Corvel::Shared::InjectionReferences::EngineJson>,
        Corvel::Domain::DataAccess::ITitleDataAccess, Corvel::Domain::Services::Reward::IEconomyJournal>;
};
