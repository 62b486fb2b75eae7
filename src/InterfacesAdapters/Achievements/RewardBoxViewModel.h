#pragma once

// One reward preview box: its icon and amount (Visible starts true). RewardID and Clicked are
// carried but nothing writes, reads or executes them.

#include <memory>
#include <string>

#include "Domain/Services/Debug/IDebugService.h"
#include "InterfacesAdapters/GenericContainers/ViewModel.h"
#include "Shared/IconImage.h"

namespace Corvel::InterfacesAdapters::Achievements {

class RewardBoxViewModel final : public GenericContainers::ViewModel {
public:
    RewardBoxViewModel() { Visible->SetValue(true); }

    std::shared_ptr<platform::reactive::ReactiveProperty<std::string>> RewardID =
        std::make_shared<platform::reactive::ReactiveProperty<std::string>>();
    std::shared_ptr<platform::reactive::ReactiveProperty<std::shared_ptr<const Shared::IconImage>>> Icon =
        std::make_shared<platform::reactive::ReactiveProperty<std::shared_ptr<const Shared::IconImage>>>();
    std::shared_ptr<platform::reactive::ReactiveProperty<int>> Amount =
        std::make_shared<platform::reactive::ReactiveProperty<int>>(1);
    std::shared_ptr<platform::reactive::ReactiveCommand<>> Clicked =
        std::make_shared<platform::reactive::ReactiveCommand<>>();

protected:
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        const auto& o = static_cast<const RewardBoxViewModel&>(other);
        return RewardID == o.RewardID && Icon == o.Icon && Amount == o.Amount && Clicked == o.Clicked;
    }
};

// The box's presenter (nothing calls SetVisible) and controller (a click does nothing yet).
class RewardBoxPresenter {
public:
    RewardBoxPresenter(std::shared_ptr<RewardBoxViewModel> viewModel,
                       Domain::Services::Debug::IDebugService& debugService)
        : _viewModel(std::move(viewModel)), _debugService(debugService) {}
    void SetVisible(bool visible) { _viewModel->Visible->SetValue(visible); }

private:
    std::shared_ptr<RewardBoxViewModel> _viewModel;
    [[maybe_unused]] Domain::Services::Debug::IDebugService& _debugService;
};

}  // namespace Corvel::InterfacesAdapters::Achievements
