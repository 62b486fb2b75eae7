#pragma once

// The reward box's controller: subscribes Clicked, whose handler does nothing (a box click has no
// effect). Its subscription lives as long as the box's view model.

#include <memory>
#include <vector>

#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "InterfacesAdapters/Achievements/RewardBoxViewModel.h"
#include "platform/reactive/Disposable.h"

namespace Corvel::InterfacesAdapters::Achievements {

class RewardBoxController {
public:
    RewardBoxController(std::shared_ptr<RewardBoxViewModel> viewModel,
                        Domain::Services::WindowService::IWindowService& windowService,
                        Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService)
        : _viewModel(std::move(viewModel)),
          _windowService(windowService),
          _eventDispatcherService(eventDispatcherService) {
        _disposables.push_back(_viewModel->Clicked->Subscribe([this] { OnClicked(); }));
    }
    RewardBoxController(const RewardBoxController&) = delete;
    RewardBoxController& operator=(const RewardBoxController&) = delete;

    void OnClicked() {}

private:
    std::shared_ptr<RewardBoxViewModel> _viewModel;
    [[maybe_unused]] Domain::Services::WindowService::IWindowService& _windowService;
    [[maybe_unused]] Domain::Services::EventDispatcher::IEventDispatcherService& _eventDispatcherService;
    std::vector<platform::reactive::Disposable> _disposables;
};

}  // namespace Corvel::InterfacesAdapters::Achievements
