#pragma once

// The level loading screen's state: its progress (0 at creation); visibility is the base's.

#include <memory>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"

namespace Corvel::InterfacesAdapters::Loading {

class LevelLoadingViewModel final : public GenericContainers::ViewModel {
public:
    std::shared_ptr<platform::reactive::ReactiveProperty<float>> Progress =
        std::make_shared<platform::reactive::ReactiveProperty<float>>(0.0f);

protected:
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        return Progress == static_cast<const LevelLoadingViewModel&>(other).Progress;
    }
};

}  // namespace Corvel::InterfacesAdapters::Loading
