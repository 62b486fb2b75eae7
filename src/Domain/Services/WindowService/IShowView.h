#pragma once

#include "Domain/Services/WindowService/ViewLifetime.h"

namespace Corvel::Domain::Services::WindowService {

// The half of a window presenter that opens it: Show() makes the window visible (the presenter
// sets its view model's Visible to true).
class IShowView : public ViewLifetime {
public:
    virtual ~IShowView() = default;
    virtual void Show() = 0;
};

}  // namespace Corvel::Domain::Services::WindowService
