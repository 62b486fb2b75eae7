#pragma once

// ApplicationInstaller: a scene component that fills the application-wide DI container, the one
// every scene container is a child of and that lives until the world ends. Derive from it,
// register the class like any component (its serialized fields: assets, prefabs, other objects of
// its scene) and put it on an object of the first scene the application loads.

#include "platform/engine/Behaviour.h"

namespace platform::di {
class Container;
}

namespace platform::engine {

class ApplicationInstaller : public Behaviour {
public:
    // When a scene loads and the world has no application container yet, the scene's
    // ApplicationInstaller components run (document order, depth first, each once, enabled or not)
    // after its objects are made and their fields read and before its scene installers; the new
    // application container is validated with the scene's, so a missing binding in either fails the
    // load while the current scene is whole. At the switch the application container is built first
    // (its eager constructors and Initialize), then the scene's. The root objects that hold the
    // installers then survive scene loads, as the container they filled does, so a binding that
    // points into them (a screen rectangle, an asset they hold) never dangles. A load that fails
    // before the application container is built leaves the world without one, and the next load
    // that holds installers tries again.
    // Once the world has an application container (built this way, or given with
    // SceneManager::SetApplicationContainer), application installers of later scenes install nothing.
    // The application container is disposed when the world ends, after every scene object is gone.
    // InstallBindings must only bind: nothing of its scene has woken yet.
    virtual void InstallBindings(di::Container& application) = 0;
};

}  // namespace platform::engine
