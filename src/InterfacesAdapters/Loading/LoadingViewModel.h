#pragma once

// The start-up loading screen's state. It has a visibility flag of its own (false at creation)
// that the screen uses instead of the base's; the base's Destroy stays in use. StartCommand is
// executed by the view when the shown progress reaches 1.

#include <memory>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"

namespace Corvel::InterfacesAdapters::Loading {

class LoadingViewModel final : public GenericContainers::ViewModel {
public:
    std::shared_ptr<platform::reactive::ReactiveProperty<bool>> Visible =
        std::make_shared<platform::reactive::ReactiveProperty<bool>>(false);
    std::shared_ptr<platform::reactive::ReactiveProperty<float>> Progress =
        std::make_shared<platform::reactive::ReactiveProperty<float>>(0.0f);
    std::shared_ptr<platform::reactive::ReactiveCommand<>> StartCommand =
        std::make_shared<platform::reactive::ReactiveCommand<>>();

protected:
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        const auto& o = static_cast<const LoadingViewModel&>(other);
        return Visible == o.Visible && Progress == o.Progress && StartCommand == o.StartCommand;
    }
};

}  // namespace Corvel::InterfacesAdapters::Loading
