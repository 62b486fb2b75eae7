#pragma once

// On each scorch decal: hands it back to its pool 10 s (game time) after each enable.

#include <glm/glm.hpp>
#include <memory>

#include "Root/Player/Effects/BulletHolePoolNode.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"

namespace platform::particles {
class ParticleSystem;
}

namespace ZQ::Scripts::Root::Player {

class ExplosionHolePoolNode final : public BulletHolePoolNode {};

}  // namespace ZQ::Scripts::Root::Player
