#pragma once

namespace Corvel::Domain::UseCases::AppInitialization {

// Whether the start-up sequence has run to its end (the menu scene loaded).
class IAppInitializer {
public:
    virtual ~IAppInitializer() = default;

    virtual bool IsInitialized() = 0;
};

}  // namespace Corvel::Domain::UseCases::AppInitialization
