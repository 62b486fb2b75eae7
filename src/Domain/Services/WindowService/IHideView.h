#pragma once

#include "Domain/Services/WindowService/ViewLifetime.h"

namespace Corvel::Domain::Services::WindowService {

// The half of a window presenter that closes it: Hide() makes the window invisible (the presenter
// sets its view model's Visible to false). The back stack holds these.
class IHideView : public ViewLifetime {
public:
    virtual ~IHideView() = default;
    virtual void Hide() = 0;
};

}  // namespace Corvel::Domain::Services::WindowService
