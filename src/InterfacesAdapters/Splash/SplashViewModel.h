#pragma once

// The splash's state: visible from the start (the splash shows as soon as its view is bound) and
// the canvas group's alpha (0 at creation).

#include <memory>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"

namespace Corvel::InterfacesAdapters::Splash {

class SplashViewModel final : public GenericContainers::ViewModel {
public:
    SplashViewModel() { Visible = std::make_shared<platform::reactive::ReactiveProperty<bool>>(true); }

    std::shared_ptr<platform::reactive::ReactiveProperty<float>> ComponentAlpha =
        std::make_shared<platform::reactive::ReactiveProperty<float>>(0.0f);

protected:
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        return ComponentAlpha == static_cast<const SplashViewModel&>(other).ComponentAlpha;
    }
};

}  // namespace Corvel::InterfacesAdapters::Splash
