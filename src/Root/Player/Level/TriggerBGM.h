/*
 * Declares the music trigger: Start fills both references, and the first contact then disables the
 * collider and asks the environment for its track.
 */
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/TriggerReceiver.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/VirtualCamera.h"
#include "platform/tween/TweenOwner.h"
#include "platform/ui/RectTransform.h"

namespace ZQ::Scripts::Root::Player {

class EnvironmentManager;

// Starts the level's first music track on the first contact, once.
class TriggerBGM final : public platform::engine::Behaviour, public platform::physics::ITriggerReceiver {
public:
    // Looked up on the same object by Start only when still empty.
    platform::engine::ObjectRef<platform::physics::BoxCollider> _boxCollider;
    // Overwritten by Start's search by type; when none is found, a contact plays nothing.
    platform::engine::ObjectRef<EnvironmentManager> _environmentManager;
    void Start() override;
    void OnTriggerEnter(platform::physics::Collider& other) override;
};

}  // namespace ZQ::Scripts::Root::Player
