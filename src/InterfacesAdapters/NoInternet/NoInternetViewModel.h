/*
 * Holds the two commands through which the window reaches NoInternetController, which subscribes
 * to both.
 */
#pragma once

// The no-internet window's state: the base visibility and the Retry and Exit commands.

#include <memory>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"

namespace Corvel::InterfacesAdapters::NoInternet {

class NoInternetViewModel final : public GenericContainers::ViewModel {
public:
    std::shared_ptr<platform::reactive::ReactiveCommand<>> Retry =
        std::make_shared<platform::reactive::ReactiveCommand<>>();
    std::shared_ptr<platform::reactive::ReactiveCommand<>> Exit =
        std::make_shared<platform::reactive::ReactiveCommand<>>();

protected:
    // Compares pointers, not contents, so two separately created models are unequal. The cast is
    // unchecked: the caller must pass a NoInternetViewModel.
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        const auto& o = static_cast<const NoInternetViewModel&>(other);
        return Retry == o.Retry && Exit == o.Exit;
    }
};

}  // namespace Corvel::InterfacesAdapters::NoInternet
