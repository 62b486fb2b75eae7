#pragma once

namespace Corvel::Domain::UseCases::Splash {

// Takes the splash off the screen.
class IHideSplash {
public:
    virtual ~IHideSplash() = default;

    virtual void HideSplash() = 0;
};

}  // namespace Corvel::Domain::UseCases::Splash
