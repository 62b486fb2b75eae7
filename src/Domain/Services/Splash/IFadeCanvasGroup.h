#pragma once

namespace Corvel::Domain::Services::Splash {

// Sets the splash's canvas-group alpha (0 to 1) at once.
class IFadeCanvasGroup {
public:
    virtual ~IFadeCanvasGroup() = default;

    virtual void Fade(float value) = 0;
};

}  // namespace Corvel::Domain::Services::Splash
