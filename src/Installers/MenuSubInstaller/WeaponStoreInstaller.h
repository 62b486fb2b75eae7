#pragma once

// The menu scene's weapon store: the box templates and registries, the box service, factory and
// updater, the store use case, the weapon pop-up and the store screen. Run first by the menu
// scene's installer; everything is made once per menu scene and released with it.

#include "platform/di/Container.h"
#include "platform/engine/ObjectTemplate.h"

namespace Corvel::Root::Installers::MenuSubInstaller {

class WeaponStoreInstaller {
public:
    WeaponStoreInstaller() = delete;
    static void InstallBindings(platform::di::Container& container,
                                const platform::engine::ObjectTemplate& weaponBox,
                                const platform::engine::ObjectTemplate& weaponSlot);
};

}  // namespace Corvel::Root::Installers::MenuSubInstaller
