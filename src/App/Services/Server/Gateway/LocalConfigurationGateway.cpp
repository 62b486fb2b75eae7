#include "App/Services/Server/Gateway/LocalConfigurationGateway.h"

#include "App/Services/Server/Gateway/Records/AdvanceSettings.h"
#include "App/Services/Server/Gateway/Records/AimConfiguration.h"
#include "App/Services/Server/Gateway/Records/EquippedWeapon.h"
#include "App/Services/Server/Gateway/Records/FoVConfiguration.h"
#include "App/Services/Server/Gateway/Records/GunAmmo.h"
#include "App/Services/Server/Gateway/Records/LogRewards.h"
#include "App/Services/Server/Gateway/Records/MovementConfiguration.h"
#include "App/Services/Server/Gateway/Records/MusicConfiguration.h"
#include "App/Services/Server/Gateway/Records/RemainingLives.h"
#include "App/Services/Server/Gateway/Records/SoundConfiguration.h"
#include "App/Services/Server/Gateway/Records/VersionDatabase.h"

namespace Corvel::App::Services::Server::Gateway {

void LocalConfigurationGateway::InitializeType(KeyTable& typeToKey) {
    typeToKey = {
        KeyOf<SoundConfiguration>("SoundConfiguration"),
        KeyOf<MusicConfiguration>("MusicConfiguration"),
        KeyOf<GunAmmo>("GunAmmo"),
        KeyOf<EquippedWeapon>("EquippedWeapon"),
        KeyOf<AimConfiguration>("AimConfiguration"),
        KeyOf<MovementConfiguration>("MovementConfiguration"),
        KeyOf<FoVConfiguration>("FoVConfiguration"),
        KeyOf<VersionDatabase>("VersionDataBase"),
        KeyOf<AdvanceSettings>("AdvanceSettings"),
        KeyOf<RemainingLives>("RemainingLives"),
        KeyOf<LogRewards>("LogRewards"),
    };
}

}  // namespace Corvel::App::Services::Server::Gateway
