/*
 * Registers the exit-level and no-lives views as scene components, each under its unqualified
 * class name, so the nested UI namespaces do not appear in the strings.
 */
#include "Installers/Registration/RegisterMonetizationComponents.h"

#include "View/UI/ExitLevel/ExitLevelView.h"
#include "View/UI/NoLives/NoLivesView.h"
#include "platform/engine/ComponentFields.h"

namespace Corvel::Root::Installers {

void RegisterMonetizationComponents(platform::engine::ComponentRegistry& registry) {
    namespace ui = View::UI;
    registry.Register<ui::ExitLevel::ExitLevelView>("ExitLevelView");
    registry.Register<ui::NoLives::NoLivesView>("NoLivesView");
}

}  // namespace Corvel::Root::Installers
