#include "Installers/Registration/RegisterPlayerComponents.h"

#include "platform/engine/ComponentFields.h"

namespace Corvel::Root::Installers {

void RegisterPlayerComponents(platform::engine::ComponentRegistry& registry) {
    (void)registry;
}

}  // namespace Corvel::Root::Installers
