/*
 * Translates window-service calls and box placement into view-model updates, so the presenter
 * keeps no screen state of its own. Show and Hide write the same Visible property, and the two
 * SetOn methods hand a game object on through view-model commands. The registration made in the
 * constructor is what ties Show and Hide to the window service; Dispose takes it back.
 */
#pragma once

// The weapon store window: registered with the window service under its own type when made;
// places the boxes the store's box service creates into the screen.

#include "Domain/DataAccess/IWeaponStorePresenter.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "InterfacesAdapters/WeaponStore/WeaponStoreViewModel.h"
#include "SystemUtilities/InjectionHelper.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::WeaponStore {

// One object stands behind four interfaces, so showing, hiding and box placement act on the same
// view model.
class WeaponStorePresenter final : public Domain::Services::WindowService::IShowView,
                                   public Domain::Services::WindowService::IHideView,
                                   public Domain::DataAccess::IWeaponStorePresenter,
                                   public platform::di::IDisposable {
public:
    using Interfaces =
        SystemUtilities::InterfaceList<Domain::Services::WindowService::IShowView,
                                       Domain::Services::WindowService::IHideView,
                                       Domain::DataAccess::IWeaponStorePresenter, platform::di::IDisposable>;

    // Registers *this with the window service, which must outlive the presenter because Dispose
    // calls it again.
    WeaponStorePresenter(WeaponStoreViewModel& viewModel,
                         Domain::Services::WindowService::IWindowService& windowService,
                         Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
                         Domain::Services::Debug::IDebugService& debugService);
    ~WeaponStorePresenter() override;

    void Show() override { _viewModel.Visible->SetValue(true); }
    void Hide() override { _viewModel.Visible->SetValue(false); }
    // The object is passed on by address together with its column, so it has to exist at least
    // while the command runs. The column is not range-checked here.
    void SetOnColumn(platform::engine::GameObject& gameObject, int column) override {
        _viewModel.SetOnColumn->Execute({&gameObject, column});
    }
    void SetOnInventory(platform::engine::GameObject& gameObject) override {
        _viewModel.SetOnInventory->Execute(&gameObject);
    }
    void Dispose() override;

private:
    [[maybe_unused]] Domain::Services::EventDispatcher::IEventDispatcherService& _eventDispatcherService;
    WeaponStoreViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    Domain::Services::Debug::IDebugService& _debugService;
    // Guards Dispose: the removal runs only while this is true.
    bool _registered = false;
};

}  // namespace Corvel::InterfacesAdapters::WeaponStore

// Lists the dependencies in the constructor's parameter order, which differs from the order of the
// members above.
template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::WeaponStore::WeaponStorePresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::WeaponStore::WeaponStoreViewModel,
                                    Corvel::Domain::Services::WindowService::IWindowService,
                                    Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};
