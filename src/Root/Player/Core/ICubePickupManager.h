#pragma once

// The cube drops of the level as a dying enemy asks for them. Implemented by the level's cube
// pickup manager; enemies find it in the scene when they start. Main thread only.

#include <glm/glm.hpp>
#include <memory>

namespace platform::render {
class Material;
}

namespace ZQ::Scripts::Root::Player {

class ICubePickupManager {
public:
    virtual ~ICubePickupManager() = default;
    // The burst of an ordinary enemy: 10 cubes at `pos`, coloured from `material`'s main texture.
    virtual void EnemyExplosion(glm::vec3 pos, std::shared_ptr<platform::render::Material> material) = 0;
    // The same with `cubes` cubes. May throw; callers that must go on catch it.
    virtual void EnemyExplosionBoss(glm::vec3 pos, std::shared_ptr<platform::render::Material> material,
                                    int cubes) = 0;
};

}  // namespace ZQ::Scripts::Root::Player
