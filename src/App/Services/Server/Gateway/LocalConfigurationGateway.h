#pragma once

// The preferences-store gateway of the local settings (IGateway and IPreLoaderService under
// LocalConfig 8), written in the extended JSON form (ExtendedJson 5). Its key table, in order:
//   SoundConfiguration "SoundConfiguration", MusicConfiguration "MusicConfiguration",
//   GunAmmo "GunAmmo", EquippedWeapon "EquippedWeapon", AimConfiguration "AimConfiguration",
//   MovementConfiguration "MovementConfiguration", FoVConfiguration "FoVConfiguration",
//   VersionDatabase "VersionDataBase", AdvanceSettings "AdvanceSettings",
//   RemainingLives "RemainingLives", LogRewards "LogRewards".

#include "App/Services/Server/Gateway/LocalGateway.h"
#include "Shared/InjectionReferences.h"

namespace Corvel::App::Services::Server::Gateway {

class LocalConfigurationGateway final : public LocalGateway {
public:
    using LocalGateway::LocalGateway;

protected:
    void InitializeType(KeyTable& typeToKey) override;
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
struct platform::di::Inject<Corvel::App::Services::Server::Gateway::LocalConfigurationGateway> {
    using Args = Corvel::App::Services::Server::Gateway::LocalGatewayArgs<
        platform::di::Id<Corvel::Domain::Services::Serializer::ISerializer,
                         Corvel::Shared::InjectionReferences::ExtendedJson>>;
};
