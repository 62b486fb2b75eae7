#pragma once

// The services every part uses: the log, the signal bus, the three serializers, the window service,
// the backend data services, the weapon-modifier library, the item mapper and the region lookup.
// (The achievement and daily-mission progress services join with their own classes.)

#include "App/Services/WeaponModifier/WeaponModifierLibrary.h"
#include "platform/di/Container.h"

namespace Corvel::Root::Installers::SubInstallers {

struct ServicesInstaller {
    ServicesInstaller() = delete;
    static void InstallBindings(platform::di::Container& c,
                                App::Services::WeaponModifier::WeaponModifierLibrary& weaponModifierLibrary);
};

}  // namespace Corvel::Root::Installers::SubInstallers
