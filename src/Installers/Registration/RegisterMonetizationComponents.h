#pragma once

// Registers the scene components of the offers, exit and no-lives windows, the store window, notifications
// and the offerwall.

namespace platform::engine {
class ComponentRegistry;
}

namespace Corvel::Root::Installers {

void RegisterMonetizationComponents(platform::engine::ComponentRegistry& registry);

}  // namespace Corvel::Root::Installers
