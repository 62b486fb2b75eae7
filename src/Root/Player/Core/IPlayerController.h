#pragma once

// The player's root component as the enemy side finds it: its object's transform is the player's
// position and the attacker of alert hits. Implemented by the player's controller; enemies look it
// up in the scene when they start (PlayerTransformOf). Main thread only.

namespace platform::engine {
class Transform;
class World;
}  // namespace platform::engine

namespace ZQ::Scripts::Root::Player {

class IPlayerController {
public:
    virtual ~IPlayerController() = default;
};

// The transform of the scene's player controller, or nullptr when the scene has none.
platform::engine::Transform* PlayerTransformOf(const platform::engine::World& world);

}  // namespace ZQ::Scripts::Root::Player
