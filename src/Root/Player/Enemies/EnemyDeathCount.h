#pragma once

// EnemyDeathCount: the death of an enemy driven by the NPC package.

#include <vector>

#include "Root/BossSystem/IDeathTrigger.h"
#include "Root/Player/Core/ICubePickupManager.h"
#include "Root/Player/Core/IEnemyDeathCount.h"
#include "Root/Player/Core/ILevelManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/npcai/NpcEvents.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MinimapEntity.h"
#include "platform/render/SkinnedMeshRenderer.h"

// Main thread only.
class EnemyDeathCount final : public platform::engine::Behaviour,
                              public IEnemyDeathCount,
                              public BossFight::BossSystem::IDeathTrigger {
public:
    platform::engine::ObjectRef<platform::render::SkinnedMeshRenderer> _renderer;  // authored
    platform::engine::ObjectRef<platform::engine::GameObject> neck;                // authored, may be empty
    platform::engine::ObjectRef<platform::engine::GameObject> weapon;              // authored, may be empty
    platform::engine::ObjectRef<platform::render::MinimapEntity> _miniMapEntity;   // its own, at start
    std::vector<platform::engine::ObjectRef<platform::physics::Collider>> allColliders;     // at start
    std::vector<platform::engine::ObjectRef<platform::physics::Rigidbody>> allRigidbodies;  // at start
    platform::engine::Event<> _deathTrigger;  // raised at death (the scene field "DeathTrigger")
    platform::engine::ObjectRef<ZQ::Scripts::Root::Player::ICubePickupManager> _pickupManager;  // at start

    // Adds the listener of the package's death event, which counts the death as CountDeath does.
    void Start() override;
    void OnDestroy() override;

    // On the package death event or a kill-all call. After one zero-length yield it counts the enemy
    // down at the level hub (when the scene has one), bursts 10 cubes from the body, hides the body,
    // raises DeathTrigger, hides the neck and weapon, disables its own box collider and removes its
    // minimap marker; 2000 ms of real time later every collider gathered at start is disabled and every
    // rigid body made kinematic without gravity (that step runs on its own and skips what is gone). Each
    // call does the whole work once.
    void CountDeath() override;
    // A boss's summoned add reports its death to the summoning mechanic through it.
    platform::engine::Event<>& DeathTrigger() override { return _deathTrigger; }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<EnemyDeathCount>& f);

private:
    platform::engine::ObjectRef<platform::npcai::NpcEvents> _events;
};
