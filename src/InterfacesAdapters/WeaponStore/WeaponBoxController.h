#pragma once

// Turns one box's taps into the store's selection: ClickAndSelect announces the weapon;
// ClickAndOpenPopUp announces it and opens the weapon pop-up. Keeps its subscriptions for the
// life of the box.

#include <vector>

#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "InterfacesAdapters/WeaponStore/WeaponBoxViewModel.h"
#include "platform/reactive/Disposable.h"

namespace Corvel::InterfacesAdapters::WeaponStore {

class WeaponBoxController final {
public:
    WeaponBoxController(WeaponBoxViewModel& viewModel,
                        Domain::Services::WindowService::IWindowService& windowService,
                        Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService);

private:
    WeaponBoxViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    Domain::Services::EventDispatcher::IEventDispatcherService& _eventDispatcherService;
    std::vector<platform::reactive::Disposable> _disposables;
};

}  // namespace Corvel::InterfacesAdapters::WeaponStore
