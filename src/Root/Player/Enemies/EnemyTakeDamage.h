#pragma once

// EnemyTakeDamage: the hit side of an enemy driven by the NPC package, beside the package's own
// health.

#include "Root/Player/Core/EnemyDefeatedData.h"
#include "Root/Player/Core/ILevelManager.h"
#include "Root/SolvaneAI/Runtime/Components/AIAwakeStatus.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/npcai/NpcEvents.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/particles/IParticleCollisionHandler.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace ZQ::Scripts::Root::Player {

// The package's damage event starts the same hit routine as OnTakeDamage with the amount stored at
// that moment, so one body shot runs it twice (the package's run first, with the amount of the
// previous hit). The package's death event hands the enemy's defeat record to the level hub.
// Hit routines belong to the component and end with it. Main thread only.
class EnemyTakeDamage final : public platform::engine::Behaviour,
                              public platform::particles::IParticleCollisionHandler {
public:
    platform::engine::ObjectRef<platform::render::SkinnedMeshRenderer>
        _renderer;                  // authored: the flashed body
    float awarenessRadius = 20.0f;  // metres: the alert sphere
    // The attacker of alert hits: the player at start; the player's hit path overwrites it.
    platform::engine::ObjectRef<platform::engine::Transform> playerTransform;
    platform::engine::ObjectRef<platform::physics::BoxCollider> headShotCollider;  // authored, may be empty
    float damageAmount = 0.0f;            // hit points: the last reported hit
    EnemyDefeatedData enemyDefeatedData;  // handed over at death

    // Adds the listeners (removed when the component goes) and arms the head shot 1000 ms of real time
    // later; the arming runs on its own and does nothing once the collider is gone.
    void Start() override;
    void OnDestroy() override;

    // A hit reported by the player's weapons: `damageAmount` is the weapon's plain damage.
    // The player's weapons set playerTransform to the attacker first.
    void OnTakeDamage(float damageAmount, bool isHeadShot);
    // Turns every collider tagged "Enemy" within awarenessRadius whose object has the package's
    // system on the player: behaviour "Aggressive", detection radius 100, and a package hit of 0
    // from playerTransform (which raises no damage event, so alerts do not spread further).
    void AwareOtherEnemies();
    // A particle effect of the player's struck this enemy: a package hit of 5, ragdoll force 50.
    void OnParticleCollision(platform::engine::GameObject& other) override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<EnemyTakeDamage>& f);

private:
    // Flashes the body red for 0.3 s of game time when the amount is above 0 and then alerts the enemies
    // around (AwareOtherEnemies); an amount of 0 or less alerts at once; an enemy whose AIAwakeStatus is
    // asleep shows and alerts nothing.
    void StartHitRoutine(float amount);
    void SendEnemyDefData();

    platform::engine::ObjectRef<platform::npcai::NpcEvents> _events;
    platform::engine::ObjectRef<platform::npcai::NpcHealth> _health;
    platform::engine::ObjectRef<SolvaneAI::Runtime::Components::AIAwakeStatus> _aiAwakeStatus;
    platform::engine::ObjectRef<ILevelManager> _levelManager;
};

}  // namespace ZQ::Scripts::Root::Player
