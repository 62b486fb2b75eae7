#include "Installers/Registration/RegisterProgressionComponents.h"

#include "platform/engine/ComponentFields.h"

namespace Corvel::Root::Installers {

void RegisterProgressionComponents(platform::engine::ComponentRegistry& registry) {
    (void)registry;
}

}  // namespace Corvel::Root::Installers
