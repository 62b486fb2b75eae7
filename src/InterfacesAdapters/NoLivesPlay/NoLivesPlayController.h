#pragma once

// The no-lives window's actions: PurchaseCommand opens the configured paid-edition link (bound
// under LinkToPaidVersion) in the device's browser, every time it is pressed, and the window stays
// open; ExitCommand closes the window on top of the back stack. The subscriptions last until
// Dispose (the application's end). Main thread only.

#include <string>
#include <vector>

#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "InterfacesAdapters/NoLivesPlay/NoLivesPlayViewModel.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/reactive/Disposable.h"

namespace platform::engine {
class Application;
}

namespace Corvel::InterfacesAdapters::NoLivesPlay {

class NoLivesPlayController final : public platform::di::IDisposable {
public:
    NoLivesPlayController(NoLivesPlayViewModel& viewModel,
                          Domain::Services::WindowService::IWindowService& windowService,
                          const std::string& link, Domain::Services::Debug::IDebugService& debugService,
                          platform::engine::Application& device);

    void Dispose() override;

private:
    NoLivesPlayViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    [[maybe_unused]] Domain::Services::Debug::IDebugService& _debugService;  // received, nothing to log
    std::string _link;
    platform::engine::Application& _device;
    std::vector<platform::reactive::Disposable> _disposables;
};

}  // namespace Corvel::InterfacesAdapters::NoLivesPlay

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::NoLivesPlay::NoLivesPlayController> {
    using Args = platform::di::Args<
        Corvel::InterfacesAdapters::NoLivesPlay::NoLivesPlayViewModel,
        Corvel::Domain::Services::WindowService::IWindowService,
        platform::di::Id<std::string, Corvel::Shared::InjectionReferences::LinkToPaidVersion>,
        Corvel::Domain::Services::Debug::IDebugService, platform::engine::Application>;
};
