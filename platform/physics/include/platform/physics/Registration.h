#pragma once

// The physics components' registration for scene and prefab documents.

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::physics {

// Registers the physics components, with their authored fields:
//
//   BoxCollider          center [x, y, z], size [x, y, z], isTrigger
//   SphereCollider       center, radius, isTrigger
//   CapsuleCollider      center, radius, height, direction (0, 1, 2), isTrigger
//   Rigidbody            mass (> 0), useGravity, isKinematic, constraints (RigidbodyConstraints bits)
//   CharacterController  center, radius, height, slopeLimit (0..180), stepOffset
// ("enabled" is the engine's, as for every behaviour). Lengths must be finite and not negative; a
// value out of range is a content error naming the file, object, component and field.
void RegisterPhysicsComponents(engine::ComponentRegistry& registry);

}  // namespace platform::physics
