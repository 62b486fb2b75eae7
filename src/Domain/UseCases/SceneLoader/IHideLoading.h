#pragma once

// Hides the start-up loading screen (bound under InjectionReferences::LoadingScreen).

namespace Corvel::Domain::UseCases::SceneLoader {

class IHideLoading {
public:
    virtual ~IHideLoading() = default;

    virtual void HideLoading() = 0;
};

}  // namespace Corvel::Domain::UseCases::SceneLoader
