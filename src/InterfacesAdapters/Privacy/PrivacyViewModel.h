#pragma once

#include <memory>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"

namespace Corvel::InterfacesAdapters::Privacy {

// The privacy window's state: the base visibility and the close command.
class PrivacyViewModel final : public GenericContainers::ViewModel {
public:
    std::shared_ptr<platform::reactive::ReactiveCommand<>> Close =
        std::make_shared<platform::reactive::ReactiveCommand<>>();

protected:
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        return Close == static_cast<const PrivacyViewModel&>(other).Close;
    }
};

}  // namespace Corvel::InterfacesAdapters::Privacy
