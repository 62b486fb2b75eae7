/*
 * Runs the boss as a small state machine. Update sums frame time and calls UpdateStatus, which
 * measures the distance to the player, picks the state and steers the agent; DamageTime later
 * judges a punch by that stored distance. Hits enter through TakeDamage, directly or from
 * particles, and feed back through isBerzerk, which UpdateStatus checks before range and sight.
 * isActive gates both the updates and the hits, and Defeat clears it, so further hits report no
 * second kill while it stays false.
 */
#include "Root/DungeonStuff/BossController.h"

#include <cmath>
#include <string>

#include "Domain/Services/MissionSystem/KillEnemy.h"
#include "Root/DungeonStuff/BossPathController.h"
#include "Root/DungeonStuff/PortalTrigger.h"
#include "Root/Player/Core/IPlayerController.h"
#include "Root/SolvaneAI/Runtime/AIRandom.h"
#include "Shared/EnumTraits.h"
#include "platform/animation/StringToHash.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/render/Material.h"

namespace ZQ::Scripts::Root::DungeonStuff {

// These hashes name triggers; the state names passed to SetTriggerUnless and IsName are separate,
// lower-case strings, so renaming one in the animator does not cover the other.
const int BossController::Walk = platform::animation::StringToHash("Walk");
const int BossController::AttackTrigger = platform::animation::StringToHash("Attack");
const int BossController::Run = platform::animation::StringToHash("Run");
const int BossController::Damage = platform::animation::StringToHash("Damage");
const int BossController::Block = platform::animation::StringToHash("Block");
const int BossController::Die = platform::animation::StringToHash("Die");

namespace {

constexpr platform::render::Color Red{1.0f, 0.0f, 0.0f, 1.0f};

// The body's own material copy; a renderer without a material shows nothing.
void SetBodyColor(platform::render::Renderer& body, const platform::render::Color& color) {
    if (auto material = body.GetMaterial()) material->SetColor(color);
}

}  // namespace

void BossController::Start() {
    animator = GetComponent<platform::animation::Animator>();
    agent = GetComponent<platform::nav::NavMeshAgent>();
    player = Player::PlayerTransformOf(GetWorld());
    if (auto* p = player.Get()) playerHealth = p->GetComponent<Player::IPlayerHealth>();
    // Fallback for a player found without a health component on its own object, or not found at
    // all.
    if (!playerHealth) playerHealth = GetWorld().FindObjectOfType<Player::IPlayerHealth>();
    _levelManager = GetWorld().FindObjectOfType<Player::ILevelManager>();
    _audioSource = GetComponent<platform::audio::AudioSource>();
    if (auto* path = pathController.Get()) {
        // The path stays where it is while the boss walks it.
        path->GetTransform().SetParent(nullptr, true);
        // This copy is empty if the path's own Start has not filled its nodes yet; GoToNextPoint
        // then copies them again.
        pathNodes = path->pathNodes;
    }
    bossMeshRenderer = GetComponentInChildren<platform::render::SkinnedMeshRenderer>();
    portalTrigger = GetWorld().FindObjectOfType<PortalTrigger>();
    if (auto* portal = portalTrigger.Get()) portal->ActivateFirstPortal(10.0f);
    if (auto* fx = noImpactParticles.Get())
        noImpactParticlesSystem = fx->GetComponent<platform::particles::ParticleSystem>();
}

void BossController::Update() {
    const float dt = GetWorld().Loop().DeltaTime();
    if (isActive) {
        timer += dt;
        if (timer >= updateStatusTime) {
            // The timer restarts at zero and drops the surplus. With 0.15 s frames and a period of
            // 0.2 s, the update comes at 0.3 s, on every second frame.
            timer = 0.0f;
            UpdateStatus();
        }
    }
    if (tookDamage) {
        damageCooldownTimer += dt;
        if (damageCooldownTimer >= damageCooldown) {
            damageCooldownTimer = 0.0f;
            tookDamage = false;
        }
    }
}

void BossController::DeclareMessages(platform::engine::MessageBinder& m) {
    Behaviour::DeclareMessages(m);
    m.On("DamageTime", &BossController::DamageTime);
}

// UpdateStatus asks for the same animation again and again; the test on layer 0 keeps a state that
// is already playing from being triggered anew. Without an animator nothing happens.
void BossController::SetTriggerUnless(int trigger, std::string_view state) {
    auto* a = animator.Get();
    if (a == nullptr) return;
    if (!a->GetCurrentAnimatorStateInfo(0).IsName(state)) a->SetTrigger(trigger);
}

bool BossController::CanSeePlayer() const {
    const auto* target = player.Get();
    if (target == nullptr) return false;
    const glm::vec3 here = GetTransform().Position();
    const glm::vec3 toPlayer = target->Position() - here;
    // Normalizing a zero vector would divide by zero, so a player exactly at the boss's position
    // counts as unseen.
    if (glm::length(toPlayer) <= 0.0f) return false;
    const glm::vec3 direction = glm::normalize(toPlayer);
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
    // clamp prevents that. With a field of view of 120 degrees, 59 degrees off the forward axis
    // passes and 60 fails.
    const float cosine =
        glm::clamp(glm::dot(glm::normalize(GetTransform().Forward()), direction), -1.0f, 1.0f);
    if (glm::degrees(std::acos(cosine)) >= fieldOfViewAngle * 0.5f) return false;
    platform::physics::RaycastHit hit;
    // Only the origin is raised, not the aim, so the ray runs parallel to the line between the two
    // positions and passes 1 unit above the player's position as well.
    const platform::physics::Ray ray{here + glm::vec3(0.0f, 1.0f, 0.0f), direction};
    if (!platform::physics::PhysicsScene::Of(GetWorld()).Raycast(ray, hit, tacticalRange, playerLayer))
        return false;
    return hit.collider != nullptr && hit.collider->CompareTag("Player");
}

void BossController::UpdateStatus() {
    auto* target = player.Get();
    auto* nav = agent.Get();
    // Infinity fails both range tests below, so a missing player leads to the patrol branch unless
    // the boss is berserk, and a punch cannot land.
    distance = target != nullptr ? glm::distance(GetTransform().Position(), target->Position())
                                 : std::numeric_limits<float>::infinity();
    isInArea = distance <= tacticalRange;
    isInAttackRange = distance <= attackRange;
    // Berserk comes first, so the boss chases at any distance and without seeing the player.
    // Coming within the stopping distance ends it here, possibly before the wait started in
    // TakeDamage runs out.
    if (isBerzerk) {
        bossState = BossState::Tactical;
        SetTriggerUnless(Run, "run");
        if (nav != nullptr && target != nullptr) {
            nav->SetDestination(target->Position());
            nav->speed = tacticalSpeed;
            nav->stoppingDistance = attackStopDistance;
            if (nav->RemainingDistance() <= nav->stoppingDistance) isBerzerk = false;
        }
    } else if (isInArea && bossState != BossState::Dead) {
        // Out of sight, the state, speed and destination keep their earlier values, so a boss
        // already chasing heads on to the last point it was given. The sound draw is made here
        // because the return skips the one at the end.
        if (!CanSeePlayer()) {
            PlaySoundChance();
            return;
        }
        // With the default ranges, a visible player 7 m away is chased at speed 10; at 4 m the
        // boss attacks and closes in at speed 5 until it is 3 m away.
        if (!isInAttackRange) {
            bossState = BossState::Tactical;
            SetTriggerUnless(Run, "run");
            if (nav != nullptr) nav->speed = tacticalSpeed;
        } else {
            bossState = BossState::Attack;
            SetTriggerUnless(AttackTrigger, "attack");
            if (nav != nullptr) nav->speed = attackSpeed;
        }
        if (nav != nullptr && target != nullptr) {
            nav->SetDestination(target->Position());
            nav->stoppingDistance = attackStopDistance;
        }
    } else {
        bossState = BossState::Idle;
        // Speed and stopping distance are set only while the walk state is not yet current, or on
        // each pass without an animator. This replaces the chase values when the boss goes back to
        // patrol.
        if (auto* a = animator.Get(); a == nullptr || !a->GetCurrentAnimatorStateInfo(0).IsName("walk")) {
            if (a != nullptr) a->SetTrigger(Walk);
            if (nav != nullptr) {
                nav->speed = idleSpeed;
                nav->stoppingDistance = idleStopDistance;
            }
        }
        // A new waypoint is requested only once the present one is reached; otherwise each status
        // update would skip a node.
        if (nav == nullptr || nav->RemainingDistance() <= nav->stoppingDistance) GoToNextPoint();
    }
    PlaySoundChance();
}

void BossController::GoToNextPoint() {
    if (pathNodes.empty())
        if (auto* path = pathController.Get()) pathNodes = path->pathNodes;
    // With three nodes, successive calls head for nodes 0, 1 and 2; the fourth only resets the
    // index, and the fifth heads for node 0 again. An empty path leaves the index at 0 and sets no
    // destination.
    if (currentWaypointIndex < static_cast<int>(pathNodes.size())) {
        Log().Log("currentWayPontIndex: " + std::to_string(currentWaypointIndex));
        if (auto* nav = agent.Get())
            nav->SetDestination(pathNodes[static_cast<std::size_t>(currentWaypointIndex)]);
        ++currentWaypointIndex;
    } else {
        currentWaypointIndex = 0;
    }
}

void BossController::PlayClip(int index) {
    auto* source = _audioSource.Get();
    // Indexes outside the list are ignored without a log entry, so a short clip list merely leaves
    // some events silent.
    if (source == nullptr || index < 0 || index >= static_cast<int>(audioFXs.size())) return;
    source->clip = audioFXs[static_cast<std::size_t>(index)];
    source->Play();
}

void BossController::PlaySoundChance() {
    auto& random = GetWorld().Module<SolvaneAI::Runtime::AIRandom>();
    // A draw other than 1 ends the call, which thins out the sounds, as this runs on every status
    // update.
    if (random.Range(0, 5) != 1) return;
    int clip = -1;
    switch (bossState) {
        case BossState::Idle:
            clip = random.Range(0, 3);
            break;
        case BossState::Tactical:
            clip = 7;
            break;
        case BossState::Attack:
            clip = 4;
            break;
        case BossState::Dead:
            clip = 6;
            break;
    }
    // Chance sounds wait for a free source, whereas the hit sounds in TakeDamage call PlayClip
    // directly and do not. The idle clip has been drawn by now, so a busy source does not change
    // how many random numbers are used.
    if (auto* source = _audioSource.Get(); source != nullptr && !source->IsPlaying()) PlayClip(clip);
}

void BossController::DamageTime() {
    // With the default reach, a stored distance of 3.0 lands and 3.1 misses. Before the first
    // status update the distance is infinite, so the punch misses.
    if (distance > attackStopDistance) return;
    if (auto* health = playerHealth.Get()) health->GetDamage(punchDamage, false, glm::vec3(0.0f));
}

void BossController::OnParticleCollision(platform::engine::GameObject& other) {
    (void)other;
    // Each collision costs a fixed 5 points, so at 500 health the hundredth unblocked one is
    // fatal.
    TakeDamage(5);
}

void BossController::TakeDamage(int bulletDamage) {
    if (!isActive) return;
    // A blocked hit returns before the counter and the health are touched, so it neither hurts nor
    // counts towards the next guard.
    if (tookDamage) {
        if (auto* a = animator.Get()) a->SetTrigger(Block);
        if (auto* fx = noImpactParticles.Get()) fx->SetActive(true);
        if (auto* ps = noImpactParticlesSystem.Get()) ps->Play();
        PlayClip(8);
        StartRoutine([this]() -> platform::async::Task<> {
            co_await platform::async::Delay(500, GetWorld().Loop());
            if (auto* fx = noImpactParticles.Get()) fx->SetActive(false);
        });
        return;
    }
    // The fifth hit makes the counter 5, which resets it to 0; five more unblocked hits are then
    // needed for another window.
    if (++tookDamageCounter > 4) {
        tookDamageCounter = 0;
        tookDamage = true;
    }
    if (auto* a = animator.Get()) a->SetTrigger(Damage);
    // The result is tested before it is stored, so health never goes negative here: at 10 points,
    // a hit of 10 or 15 goes to Defeat, which writes 0.
    if (bossHealth - bulletDamage <= 0) {
        Defeat();
    } else {
        bossHealth -= bulletDamage;
        StartRoutine([this]() -> platform::async::Task<> {
            isBerzerk = true;
            co_await platform::async::Delay(5000, GetWorld().Loop());
            isBerzerk = false;
        });
    }
    // The fatal hit gets here too, so the red flash and clip 9 follow Defeat. The wait restores
    // white, not a remembered colour.
    if (auto* body = bossMeshRenderer.Get()) SetBodyColor(*body, Red);
    PlayClip(9);
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::Delay(200, GetWorld().Loop());
        if (auto* body = bossMeshRenderer.Get()) SetBodyColor(*body, platform::render::White);
    });
}

// Clearing isActive stops UpdateStatus, which would otherwise overwrite the Dead state and send
// the agent off again. The portal is activated before the report, so it does not depend on a
// signal bus being there.
void BossController::Defeat() {
    bossHealth = 0;
    if (auto* a = animator.Get()) a->SetTrigger(Die);
    bossState = BossState::Dead;
    if (auto* nav = agent.Get()) {
        nav->isStopped = true;
        nav->ResetPath();
    }
    isActive = false;
    if (auto* portal = portalTrigger.Get()) portal->ActivateFirstPortal(5.0f);
    SendBossKilledSignal();
}

void BossController::SendBossKilledSignal() {
    const auto kind = spawnObjectData.enemyType;
    Log().Log("Boss " + Corvel::Shared::EnumToText(kind) + " killed Dispatch event.");
    auto* hub = _levelManager.Get();
    // Either the hub or its bus may be missing; both cases end in the same warning.
    auto* bus = hub != nullptr ? hub->EventDispatcherService() : nullptr;
    if (bus == nullptr) {
        Log().LogWarning("BossController: no level signal bus, the boss's kill reaches no mission");
        return;
    }
    bus->Dispatch(Corvel::Domain::Services::MissionSystem::KillEnemy(kind));
}

void BossController::DescribeFields(platform::engine::ComponentTypeBuilder<BossController>& f) {
    // Start overwrites none of the fields listed here, so values set through them survive it.
    f.Field("spawnObjectData", &BossController::spawnObjectData)
        .Field("bossHealth", &BossController::bossHealth)
        .Field("attackRange", &BossController::attackRange)
        .Field("tacticalRange", &BossController::tacticalRange)
        .Field("updateStatusTime", &BossController::updateStatusTime)
        .Field("punchDamage", &BossController::punchDamage)
        .Field("tacticalSpeed", &BossController::tacticalSpeed)
        .Field("attackSpeed", &BossController::attackSpeed)
        .Field("idleSpeed", &BossController::idleSpeed)
        .Field("attackStopDistance", &BossController::attackStopDistance)
        .Field("idleStopDistance", &BossController::idleStopDistance)
        .Field("damageCooldown", &BossController::damageCooldown)
        .Field("playerLayer", &BossController::playerLayer)
        .Field("fieldOfViewAngle", &BossController::fieldOfViewAngle)
        .Field("isActive", &BossController::isActive)
        .Field("handleColors", &BossController::handleColors)
        .Field("useFilledArea", &BossController::useFilledArea)
        .Field("noImpactParticles", &BossController::noImpactParticles)
        .Field("pathController", &BossController::pathController)
        .Method("TakeDamage", &BossController::TakeDamage);
}

}  // namespace ZQ::Scripts::Root::DungeonStuff
