/*
 * Hands its own game object to the world's DontDestroyOnLoad at start.
 */
#include "Root/GlobalObject.h"

#include "platform/engine/World.h"

namespace Corvel::Root {

void GlobalObject::Start() {
    GetWorld().DontDestroyOnLoad(GetGameObject());
}

}  // namespace Corvel::Root
