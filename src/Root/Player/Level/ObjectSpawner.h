#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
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

// Keeps one copy of `ObjectToSpawn` as its child: spawns at start, and again at the first timer
// check (every `secondsForNextSpawn`) after the copy stopped being its child.
class ObjectSpawner final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectTemplate ObjectToSpawn;
    float secondsForNextSpawn = 3.0f;  // seconds (frame time)
    bool isThrowable = false;
    bool isExplosiveMolotov = false;
    float timer = 0.0f;  // seconds gathered since the last spawn
    void Start() override;
    void Update() override;
    void SpawnObject();
    void CheckIfNeedToSpawn();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ObjectSpawner>& f);
};

}  // namespace ZQ::Scripts::Root::Player
