#pragma once

// One cube of a burst. Activated at a burst point with a colour, it scatters under physics, flies
// to the player once within `grabDistance`, is collected within `pickUpDistance` of the player's
// position raised by 0.5, and goes back to the pool when collected or after its lifetime (5 to 9 s
// of game time, drawn at each activation).

#include <glm/glm.hpp>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"

namespace ZQ::Scripts::Root::CubePickupScripts {

class CubePickupManager;

class CubePickup final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<CubePickupManager> manager;
    float lifetime = 5.0f;        // seconds of game time
    float curTimer = 0.0f;        // game time, in seconds, at which the cube expires
    float grabDistance = 2.5f;    // metres
    float pickUpDistance = 1.0f;  // metres
    float flySpeed = 40.0f;       // metres per second, toward the player
    float forwardSpeed = 4.0f;    // metres per second added along the player's facing
    int m_UpForce = 100;
    int m_OutwardForce = 1000;
    std::shared_ptr<platform::render::Material> material;
    platform::engine::ObjectRef<platform::physics::Rigidbody> rigidbody;
    platform::engine::ObjectRef<platform::engine::Transform> player;

    void ActivateCube(const glm::vec3& position, const platform::render::Color& color);
    void OnCollect();
    void Update() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<CubePickup>& f);
};

}  // namespace ZQ::Scripts::Root::CubePickupScripts
