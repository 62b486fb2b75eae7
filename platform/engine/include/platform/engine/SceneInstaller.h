#pragma once

// SceneInstaller: a scene component that binds into its scene's DI container. Derive from it,
// register the class like any component (with its serialized fields: prefabs, assets, other
// objects of the scene) and put it on an object of the scene document.

#include "platform/engine/Behaviour.h"

namespace platform::di {
class Container;
}

namespace platform::engine {

class SceneInstaller : public Behaviour {
public:
    // When the scene loads, its objects are built and their fields read first; then the installers
    // named in the document's "installers" list run, then every SceneInstaller component of the scene
    // in document order (depth first), each once, enabled or not and on active or inactive objects, before
    // the container is checked and built and before any component is injected. So an installer's fields hold
    // their authored values when InstallBindings runs, and what it binds (for instance a prefab it holds, as
    // a given instance under an id) is there for every component and binding of the scene. InstallBindings
    // must only bind: the scene's objects have not woken yet, the previous scene is still active, and nothing
    // the installer would be injected with is set yet. Instantiate copies of an installer install nothing.
    virtual void InstallBindings(di::Container& container) = 0;
};

}  // namespace platform::engine
