#pragma once

// A preference record (LocalConfigurationGateway, key "GunAmmo"), stored in the extended JSON
// form, e.g. {"PistolAmmo":30,"RifleAmmo":90,"SniperAmmo":15,"SpecialAmmo":20}. Built whole by its
// constructor; members read-only. The stored rounds of each ammunition kind.

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "Shared/AmmoType.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class GunAmmo final : public IDataTransferObject {
public:
    int PistolAmmo = 0;
    int RifleAmmo = 0;
    int SniperAmmo = 0;
    int SpecialAmmo = 0;

    GunAmmo() = default;
    GunAmmo(int pistolAmmo, int rifleAmmo, int sniperAmmo, int specialAmmo)
        : PistolAmmo(pistolAmmo), RifleAmmo(rifleAmmo), SniperAmmo(sniperAmmo), SpecialAmmo(specialAmmo) {}

    // Gun, Rifle, Sniper and Special give their count; any other kind (Melee) gives 10.
    int GetAmmo(Shared::AmmoType ammoType) const {
        switch (ammoType) {
            case Shared::AmmoType::Gun:
                return PistolAmmo;
            case Shared::AmmoType::Rifle:
                return RifleAmmo;
            case Shared::AmmoType::Sniper:
                return SniperAmmo;
            case Shared::AmmoType::Special:
                return SpecialAmmo;
            default:
                return 10;
        }
    }
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::GunAmmo>() {
    using R = Corvel::App::Services::Server::Gateway::GunAmmo;
    return platform::json::Record("GunAmmo", platform::json::ReadOnlyProperty("PistolAmmo", &R::PistolAmmo),
                                  platform::json::ReadOnlyProperty("RifleAmmo", &R::RifleAmmo),
                                  platform::json::ReadOnlyProperty("SniperAmmo", &R::SniperAmmo),
                                  platform::json::ReadOnlyProperty("SpecialAmmo", &R::SpecialAmmo))
        .BuiltByConstructor();
}
