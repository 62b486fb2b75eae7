#pragma once

// Shows the start-up loading screen (bound under InjectionReferences::LoadingScreen).

namespace Corvel::Domain::UseCases::SceneLoader {

class IShowLoading {
public:
    virtual ~IShowLoading() = default;

    virtual void ShowLoading() = 0;
};

}  // namespace Corvel::Domain::UseCases::SceneLoader
