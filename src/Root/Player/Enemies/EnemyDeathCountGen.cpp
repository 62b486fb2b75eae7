#include "Root/Player/Enemies/EnemyDeathCountGen.h"

#include <exception>
#include <stdexcept>

#include "Root/Player/Core/ILevelManager.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

void EnemyDeathCountGen::Start() {
    _pickupManager = GetWorld().FindObjectOfType<ICubePickupManager>();
}

void EnemyDeathCountGen::CountDeath() {
    // The object goes at the end of the frame; a second death call in that frame must not count again.
    if (_counted || GetGameObject().IsDestroyed()) return;
    _counted = true;
    if (auto* hub = GetWorld().FindObjectOfType<ILevelManager>()) hub->OneEnemyDown();
    try {
        auto* body = _renderer.Get();
        // A death bound in the scene may come before this component's first frame.
        if (!_pickupManager) _pickupManager = GetWorld().FindObjectOfType<ICubePickupManager>();
        auto* pickups = _pickupManager.Get();
        if (body == nullptr) throw std::runtime_error("no body renderer to colour the cubes");
        if (pickups == nullptr) throw std::runtime_error("no cube pickup manager in the scene");
        pickups->EnemyExplosionBoss(GetTransform().Position(), body->GetMaterial(), _cubesSpawned);
    } catch (const std::exception& e) {
        Log().LogError("EnemyDeathCountGen: the cube burst of '" + Name() + "' failed: " + e.what());
    }
    Destroy(GetGameObject());
}

void EnemyDeathCountGen::DescribeFields(platform::engine::ComponentTypeBuilder<EnemyDeathCountGen>& f) {
    f.Field("_renderer", &EnemyDeathCountGen::_renderer)
        .Field("_cubesSpawned", &EnemyDeathCountGen::_cubesSpawned)
        .Method("CountDeath", &EnemyDeathCountGen::CountDeath);
}

}  // namespace ZQ::Scripts::Root::Player
