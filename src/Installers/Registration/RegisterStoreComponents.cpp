#include "Installers/Registration/RegisterStoreComponents.h"

#include "platform/engine/ComponentFields.h"

namespace Corvel::Root::Installers {

void RegisterStoreComponents(platform::engine::ComponentRegistry& registry) {
    (void)registry;
}

}  // namespace Corvel::Root::Installers
