#include "Installers/Registration/RegisterLevelComponents.h"

#include "platform/engine/ComponentFields.h"

namespace Corvel::Root::Installers {

void RegisterLevelComponents(platform::engine::ComponentRegistry& registry) {
    (void)registry;
}

}  // namespace Corvel::Root::Installers
