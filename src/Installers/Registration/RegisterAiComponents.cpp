#include "Installers/Registration/RegisterAiComponents.h"

#include "platform/engine/ComponentFields.h"

namespace Corvel::Root::Installers {

void RegisterAiComponents(platform::engine::ComponentRegistry& registry) {
    (void)registry;
}

}  // namespace Corvel::Root::Installers
