/*
 * Forwards each request to the factory interface and awaits its task, so callers depend neither on
 * the concrete factory nor on how a box is built.
 */
#pragma once

// Creates weapon boxes through the box factory, passing its result or failure on unchanged.

#include "App/Services/Instantiator/IAddressableFactory.h"
#include "App/Services/Instantiator/IWeaponBoxInstantiator.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Instantiator {

class WeaponInstantiator final : public IWeaponBoxInstantiator {
public:
    using Factory =
        IAddressableFactory<InterfacesAdapters::WeaponStore::IWeaponBox, Shared::WeaponBoxConfigurator>;

    // The factory is borrowed, not owned, and must outlive this object and its pending tasks.
    explicit WeaponInstantiator(Factory& weaponBoxFactory) : _weaponBoxFactory(weaponBoxFactory) {}

    platform::async::Task<InterfacesAdapters::WeaponStore::IWeaponBox*> Instantiate(
        Shared::WeaponBoxConfigurator configuration) override {
        // The by-value configuration lives in the coroutine frame and is not needed after the
        // call, so it can be moved on.
        co_return co_await _weaponBoxFactory.Create(std::move(configuration));
    }

private:
    Factory& _weaponBoxFactory;
};

}  // namespace Corvel::App::Services::Instantiator

template <>
struct platform::di::Inject<Corvel::App::Services::Instantiator::WeaponInstantiator> {
    using Args = platform::di::Args<Corvel::App::Services::Instantiator::WeaponInstantiator::Factory>;
};
