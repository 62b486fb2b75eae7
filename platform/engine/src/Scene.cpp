/*
 * Keeps a scene's identity and gives out its root objects as a fresh list, so callers can change
 * the hierarchy while they iterate.
 */
#include "platform/engine/Scene.h"

#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"

namespace platform::engine {

Scene::Scene(World& world, std::string name, std::string file, bool persistent)
    : _world(&world), _name(std::move(name)), _file(std::move(file)), _persistent(persistent) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(_roots.size());
    // A root may be marked destroyed while still listed.
    for (GameObject* go : _roots)
        if (!go->IsDestroyed()) out.push_back(go);
    return out;
}

}  // namespace platform::engine
