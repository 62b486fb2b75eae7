#pragma once

// BossController: the dungeon's own boss, driven neither by the NPC package nor by a behaviour tree.

#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <vector>

#include "Root/Player/Core/IBossController.h"
#include "Root/Player/Core/ILevelManager.h"
#include "Root/Player/Core/IPlayerHealth.h"
#include "Root/Player/Spawning/SpawnObjectData.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/ObjectRef.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/particles/IParticleCollisionHandler.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Color.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace ZQ::Scripts::Root::DungeonStuff {

class BossPathController;
class PortalTrigger;

// It keeps its own health, patrols a path while the player is away, chases and punches him when it
// sees him, guards after a series of hits, goes berserk when hurt, and on death opens the exit portal
// and reports the kill to the missions (KillEnemy on the level's signal bus; no count at the level
// hub, no cubes, no defeat record). Sound and patrol draws come from the world's AI random source.
// Main thread only.
class BossController final : public platform::engine::Behaviour,
                             public platform::particles::IParticleCollisionHandler,
                             public ZQ::Scripts::Root::Player::IBossController {
public:
    enum class BossState { Idle = 0, Tactical = 1, Attack = 2, Dead = 3 };

    platform::engine::ObjectRef<platform::animation::Animator> animator;  // its own, at start
    platform::engine::ObjectRef<platform::nav::NavMeshAgent> agent;       // its own, at start
    Player::SpawnObjectData spawnObjectData;                              // authored: enemyType is reported
    platform::engine::ObjectRef<Player::ILevelManager> _levelManager;     // at start: gives the signal bus
    platform::engine::ObjectRef<platform::audio::AudioSource> _audioSource;  // its own, at start
    // By index: 0 to 2 idle, 4 attack, 6 death, 7 chase, 8 blocked hit, 9 hit taken (3, 5 unused).
    std::vector<std::shared_ptr<platform::engine::AudioClipAsset>> audioFXs;
    platform::engine::ObjectRef<platform::render::SkinnedMeshRenderer> bossMeshRenderer;  // first in children
    int bossHealth = 500;
    BossState bossState = BossState::Idle;
    float attackRange = 5.0f;     // metres
    float tacticalRange = 10.0f;  // notice distance and reach of the sight ray
    // While active, a status update every updateStatusTime seconds of game time (the frame time summed).
    float updateStatusTime = 0.2f;  // game seconds between status updates
    float timer = 0.0f;             // game seconds since the last status update
    platform::engine::ObjectRef<platform::engine::Transform> player;  // the player controller's, at start
    platform::engine::ObjectRef<Player::IPlayerHealth> playerHealth;  // on the player, at start
    bool isInArea = false;
    bool isInAttackRange = false;
    int punchDamage = 30;
    float tacticalSpeed = 10.0f;                              // metres per second (the agent's speed)
    float attackSpeed = 5.0f;                                 // metres per second
    float idleSpeed = 3.0f;                                   // metres per second
    float distance = std::numeric_limits<float>::infinity();  // at the last status update
    float attackStopDistance = 3.0f;                          // metres; also the punch's reach
    float idleStopDistance = 0.0f;                            // metres
    // The guard window closes damageCooldown game seconds after it opened, active or not.
    bool tookDamage = false;                      // the guard window is open
    float damageCooldown = 3.0f;                  // game seconds
    float damageCooldownTimer = 0.0f;             // game seconds the guard window has been open
    platform::engine::LayerMask playerLayer = 0;  // authored: what the sight ray tests
    float fieldOfViewAngle = 120.0f;              // degrees, full width
    bool isBerzerk = false;
    bool isActive = false;
    std::vector<platform::render::Color> handleColors;  // editor drawing only
    bool useFilledArea = false;                         // editor drawing only
    int tookDamageCounter = 0;
    platform::engine::ObjectRef<platform::engine::GameObject> noImpactParticles;               // authored
    platform::engine::ObjectRef<platform::particles::ParticleSystem> noImpactParticlesSystem;  // at start
    std::vector<glm::vec3> pathNodes;                                // world points, copied at start
    platform::engine::ObjectRef<BossPathController> pathController;  // authored
    int currentWaypointIndex = 0;
    platform::engine::ObjectRef<PortalTrigger> portalTrigger;  // the scene's, at start

    static const int Walk;
    static const int AttackTrigger;
    static const int Run;
    static const int Damage;
    static const int Block;
    static const int Die;

    void Start() override;
    void Update() override;
    void DeclareMessages(platform::engine::MessageBinder& m) override;

    // Ignored while the boss is inactive: before its wake-up animation ends (BossAwake) and after its
    // death. Every fifth counted hit still hurts and then opens the guard window, during which hits are
    // blocked. The waits inside a hit (200 ms flash, 500 ms block) and the 5000 ms berserk spell run on
    // real time and belong to the component.
    void TakeDamage(int bulletDamage) override;
    // The punch clip's animation event: lands when the last measured distance is within reach.
    void DamageTime();
    void OnParticleCollision(platform::engine::GameObject& other) override;

    // The sight test: within half the field of view, and the ray from 1 unit above the boss towards
    // the player (tacticalRange long, playerLayer only) first hits a collider tagged "Player".
    bool CanSeePlayer() const;
    void UpdateStatus();
    void GoToNextPoint();
    // The kill report: KillEnemy with spawnObjectData.enemyType on the level's signal bus.
    void SendBossKilledSignal();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<BossController>& f);

private:
    void SetTriggerUnless(int trigger, std::string_view state);
    void PlaySoundChance();
    void PlayClip(int index);
    void Defeat();
};

}  // namespace ZQ::Scripts::Root::DungeonStuff
