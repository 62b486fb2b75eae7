#pragma once

// Creates one weapon box from its configuration. Main thread only.

#include "InterfacesAdapters/WeaponStore/IWeaponBox.h"
#include "Shared/WeaponBoxConfigurator.h"
#include "platform/async/Task.h"

namespace Corvel::App::Services::Instantiator {

class IWeaponBoxInstantiator {
public:
    virtual ~IWeaponBoxInstantiator() = default;
    virtual platform::async::Task<InterfacesAdapters::WeaponStore::IWeaponBox*> Instantiate(
        Shared::WeaponBoxConfigurator configuration) = 0;
};

}  // namespace Corvel::App::Services::Instantiator
