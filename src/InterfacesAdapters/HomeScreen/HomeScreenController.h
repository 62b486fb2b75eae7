#pragma once

// The home screen's own buttons are scene content; the screen has no behaviour of its own here.

#include "platform/di/IDisposable.h"

namespace Corvel::InterfacesAdapters::HomeScreen {

class HomeScreenController final : public platform::di::IDisposable {
public:
    void Dispose() override {}
};

}  // namespace Corvel::InterfacesAdapters::HomeScreen
