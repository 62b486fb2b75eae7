/*
 * Assembles a reward box and reports the result through an already finished task, with the two
 * handled failures stored in it instead of thrown.
 */
#include "View/UI/Achivements/RewardBoxFactory.h"

#include <exception>
#include <stdexcept>

namespace Corvel::View::UI::Achivements {

namespace ach = InterfacesAdapters::Achievements;

platform::async::Task<RewardBoxView*> RewardBoxFactory::Create(Shared::RewardBoxConfigurator configuration) {
    platform::engine::GameObject& clone = _world.Instantiate(_rewardBoxTemplate);
    auto* view = clone.GetComponent<RewardBoxView>();
    // The clone is already in the world at this point, so it has to be destroyed before failing.
    if (view == nullptr) {
        _world.Destroy(clone);
        return platform::async::Task<RewardBoxView*>::FromException(
            std::make_exception_ptr(std::logic_error("The reward box template carries no RewardBoxView")));
    }
    // Presenter, controller and view all work on this one view model.
    auto viewModel = std::make_shared<ach::RewardBoxViewModel>();
    auto presenter = std::make_shared<ach::RewardBoxPresenter>(viewModel, _debugService);
    auto controller =
        std::make_shared<ach::RewardBoxController>(viewModel, _windowService, _eventDispatcherService);
    try {
        viewModel->Icon->SetValue(_iconDataAccess.GetIcon(configuration.ItemID));
    } catch (...) {
        _world.Destroy(clone);  // no box is left behind for a reward without an icon
        return platform::async::Task<RewardBoxView*>::FromException(std::current_exception());
    }
    viewModel->Amount->SetValue(configuration.amount);
    view->Configure(viewModel);
    // Both go in under the same key, so one view id leads to both parts of the box.
    _rewardControllerContainer.Add(view->GetInstanceID(), controller);
    _rewardPresenterContainer.Add(view->GetInstanceID(), presenter);
    return platform::async::Task<RewardBoxView*>::FromResult(view);
}

}  // namespace Corvel::View::UI::Achivements
