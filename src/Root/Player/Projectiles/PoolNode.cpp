#include "Root/Player/Projectiles/PoolNode.h"

#include <string>

#include "Root/Player/Character/PlayerHealth.h"
#include "Root/Player/Core/DamageRules.h"
#include "Root/Player/Core/EnemyHitReceivers.h"
#include "Root/Player/Effects/HitEffectPools.h"
#include "Root/Player/Projectiles/Projectiles.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace ZQ::Scripts::Root::Player {

namespace {

using platform::engine::GameObject;
using platform::engine::Transform;

[[maybe_unused]] bool TagHas(const GameObject& go, const char* text) {
    return go.Tag().find(text) != std::string::npos;
}

[[maybe_unused]] void Show(const platform::engine::ObjectRef<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void PoolNode::OnEnable() {
    if (!controller) controller = GetComponent<ProjectileController>();
    if (controller) controller->ProjectileLifeEndEvent.Add(this, &PoolNode::OnProjectileLifeEnd);
}

void PoolNode::OnDisable() {
    if (controller) controller->ProjectileLifeEndEvent.Remove(this, &PoolNode::OnProjectileLifeEnd);
}

void PoolNode::OnProjectileLifeEnd() {
    if (!controller) return;
    controller->StopLifeTimer();
    if (Pool != nullptr) Pool->Release(controller.Get());
}

void PoolNode::DescribeFields(platform::engine::ComponentTypeBuilder<PoolNode>& f) {
    f.Field("controller", &PoolNode::controller);
}

}  // namespace ZQ::Scripts::Root::Player
