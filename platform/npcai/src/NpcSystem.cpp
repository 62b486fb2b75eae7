/*
 * Decides once per update whether an NPC flees, fights, looks for a target or does nothing, then
 * reports the outcome to the animator. Think runs these in order of priority: death ends it,
 * fleeing comes before combat, and a lost target is cleared before a new one is sought. Detection
 * and attacks by others set the target or start a flight; Fight closes in through NpcMovement and
 * strikes through NpcTarget or NpcProjectile. Timers hold game time in seconds, and their
 * comparisons allow 1e-9 for rounding.
 */
#include "platform/npcai/NpcSystem.h"

#include <cmath>
#include <limits>

#include "platform/animation/Animator.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/nav/NavMesh.h"
#include "platform/npcai/NpcEvents.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/npcai/NpcItems.h"
#include "platform/npcai/NpcMovement.h"
#include "platform/npcai/NpcProjectile.h"
#include "platform/npcai/NpcTarget.h"
#include "platform/npcai/NpcTargets.h"

namespace platform::npcai {

namespace {

constexpr double DetectionPeriod = 0.25;
constexpr double FleePickPeriod = 0.5;
constexpr double ChasePeriod = 0.2;
// The chase re-plans sooner when its target has moved this far from the point it walks to.
constexpr float ChaseSlack = 0.5f;

bool Usable(const engine::Transform* t) {
    return t != nullptr && t->GetGameObject().ActiveInHierarchy();
}

}  // namespace

void NpcSystem::Awake() {
    // Keeps the starting values so that ResetAI can put them back after they have been changed at
    // run time.
    _start = Start{behaviourState, behaviourType, detectionRadius, movementState};
}

NpcHealth* NpcSystem::Health() const {
    return GetComponent<NpcHealth>();
}

animation::Animator* NpcSystem::GetAnimator() const {
    return GetComponent<animation::Animator>();
}

namespace {

// Animator controllers may lack a parameter, so it is looked up before it is written.
void SetBoolIfPresent(animation::Animator& animator, std::string_view name, bool value) {
    if (animator.HasParameter(name)) animator.SetBool(name, value);
}

}  // namespace

void NpcSystem::OnHitTaken() {
    animation::Animator* animator = GetAnimator();
    if (animator != nullptr && animator->HasParameter("Hit")) animator->SetTrigger("Hit");
}

void NpcSystem::WriteAnimator() {
    animation::Animator* animator = GetAnimator();
    if (animator == nullptr) return;
    SetBoolIfPresent(*animator, "Combat State Active", combatState);
    SetBoolIfPresent(*animator, "Idle Active", !combatState && !_fleeing && !_chasing);
}

void NpcSystem::Update() {
    Think();
    WriteAnimator();
}

void NpcSystem::Think() {
    if (_dead) return;
    if (const NpcHealth* health = Health(); health != nullptr && health->IsDead()) return;
    const double now = GetWorld().Loop().GameTime();
    if (_fleeing) {
        KeepFleeing(now);
        // KeepFleeing may just have ended the flight; if so, the same update goes on to look at
        // targets.
        if (_fleeing) return;
    }
    engine::Transform* target = combatTarget.Get();
    if (target != nullptr && !Usable(target)) target = nullptr;
    if (target != nullptr && _targetFromDetection) {
        const float d = glm::distance(target->Position(), GetTransform().Position());
        // A detected target is held out to twice the detection radius, so one at the edge is not
        // lost and found in turn: with radius 10 it is picked up at 10 and dropped beyond 20.
        // Targets set by Engage have no such limit.
        if (d > 2.0f * static_cast<float>(std::max(detectionRadius, 0))) target = nullptr;
    }
    // combatState is tested too because a destroyed target already reads as null; without it the
    // NPC would stay in its combat state.
    if (target == nullptr && (combatTarget.Get() != nullptr || combatState)) {
        combatTarget.Reset();
        combatState = false;
        if (_chasing)
            if (NpcMovement* m = GetComponent<NpcMovement>()) m->Stop();
        _chasing = false;
    }
    if (target == nullptr) {
        // Searches are limited to one per DetectionPeriod, since each walks the world's whole
        // target list.
        if (now + 1e-9 >= _nextDetection) {
            _nextDetection = now + DetectionPeriod;
            Detect(now);
        }
        target = combatTarget.Get();
    }
    if (target != nullptr && behaviourType == NpcBehaviourType::Aggressive) Fight(*target, now);
}

// Finds the nearest target within detectionRadius, measured between positions and without regard
// to obstacles. A coward flees from it; other non-passive types take it as their combat target,
// though Think lets only aggressive ones fight.
void NpcSystem::Detect(double now) {
    if (behaviourType == NpcBehaviourType::Passive || detectionRadius <= 0) return;
    const glm::vec3 here = GetTransform().Position();
    NpcTarget* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (NpcTarget* t : GetWorld().Module<NpcTargets>().All()) {
        // The NPC may be a target itself, at distance 0, and would otherwise pick itself.
        if (&t->GetGameObject() == &GetGameObject()) continue;
        const float d = glm::distance(t->GetTransform().Position(), here);
        if (d <= static_cast<float>(detectionRadius) && d < bestDistance) {
            best = t;
            bestDistance = d;
        }
    }
    if (best == nullptr) return;
    if (behaviourType == NpcBehaviourType::Coward) {
        Flee(best->GetTransform());
        return;
    }
    combatTarget = &best->GetTransform();
    combatState = true;
    _targetFromDetection = true;
    // The first blow is due as soon as the target is in range, whatever wait was left from an
    // earlier fight.
    _nextAttack = now;
}

void NpcSystem::Fight(engine::Transform& target, double now) {
    const NpcItems* items = GetComponent<NpcItems>();
    const NpcWeapon* weapon = items != nullptr ? items->EquippedWeapon() : nullptr;
    // An equipped weapon replaces the NPC's own range, interval and damage; those apply when there
    // is no NpcItems or nothing is equipped.
    const float range = weapon != nullptr ? weapon->attackRange : attackRange;
    const glm::vec3 here = GetTransform().Position();
    const glm::vec3 there = target.Position();
    NpcMovement* movement = GetComponent<NpcMovement>();
    if (glm::distance(here, there) <= range) {
        if (_chasing && movement != nullptr) movement->Stop();
        _chasing = false;
        FaceTowards(there);
        if (now + 1e-9 >= _nextAttack) {
            const float interval = weapon != nullptr ? weapon->attackInterval : attackInterval;
            // Set before Attack, whose listeners may call Engage on someone else and set
            // _nextAttack themselves. With an interval of 1.5 an attack at 10 s allows the next at
            // 11.5 s; an interval of 0 or less allows one per update.
            _nextAttack = now + std::max(0.0, static_cast<double>(interval));
            Attack(target);
        }
        return;
    }
    if (movement == nullptr) return;
    // Plans a path at the start of a chase, after ChasePeriod, or once the target has strayed more
    // than ChaseSlack from the last planned point. A refused destination leaves _chasing false, so
    // the next update tries again.
    if (!_chasing || now + 1e-9 >= _nextChase || glm::distance(_chasedPoint, there) > ChaseSlack) {
        _nextChase = now + ChasePeriod;
        _chasedPoint = there;
        _chasing = movement->SetDestination(there);
    }
}

void NpcSystem::Attack(engine::Transform& target) {
    ++_attacks;
    if (NpcEvents* events = GetComponent<NpcEvents>()) events->AttackEvent.Raise();
    // The event's listeners may have ended the fight.
    if (!combatTarget || combatTarget.Get() != &target || _dead) return;
    // Looked up again rather than passed in from Fight, as a listener may have changed the
    // equipment.
    const NpcItems* items = GetComponent<NpcItems>();
    const NpcWeapon* weapon = items != nullptr ? items->EquippedWeapon() : nullptr;
    const int damage = weapon != nullptr ? weapon->damage : attackDamage;
    NpcTarget* hit = target.GetComponent<NpcTarget>();
    if (weapon != nullptr && weapon->ranged) {
        // The shot leaves one unit above the NPC's position. A target without an NpcTarget is
        // aimed at the same height above its own.
        const glm::vec3 origin = GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec3 aim =
            hit != nullptr ? hit->AimPoint() : target.Position() + glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec3 direction = aim - origin;
        // Fire throws on a zero direction or an unusable speed, so such a shot is dropped here
        // instead.
        if (glm::length(direction) <= 0.0f || !std::isfinite(weapon->projectileSpeed) ||
            weapon->projectileSpeed <= 0.0f)
            return;
        NpcProjectile::Fire(GetWorld(), origin, direction, weapon->projectileSpeed, damage, &GetTransform());
        return;
    }
    // Without an NpcTarget there is nothing to take the blow, yet the attack has been counted and
    // announced.
    if (hit != nullptr) hit->TakeHit(damage, &GetTransform());
}

void NpcSystem::Flee(engine::Transform& target) {
    if (_dead) return;
    _fleeing = true;
    _fleeTarget = &target;
    const double now = GetWorld().Loop().GameTime();
    _fleeEnds = now + std::max(0.0, static_cast<double>(fleeSeconds));
    // Makes the next KeepFleeing choose a point without waiting. Calling Flee again restarts the
    // flight's time with the new pursuer.
    _nextFleePick = now;
    _chasing = false;
}

void NpcSystem::KeepFleeing(double now) {
    engine::Transform* from = _fleeTarget.Get();
    NpcMovement* movement = GetComponent<NpcMovement>();
    // The flight ends when its time is up or when the pursuer is gone or inactive.
    if (!Usable(from) || now + 1e-9 >= _fleeEnds) {
        _fleeing = false;
        _fleeTarget.Reset();
        if (movement != nullptr) movement->Stop();
        return;
    }
    if (now + 1e-9 < _nextFleePick || movement == nullptr) return;
    _nextFleePick = now + FleePickPeriod;
    const glm::vec3 here = GetTransform().Position();
    glm::vec3 away = here - from->Position();
    away.y = 0.0f;
    // Standing on the pursuer's spot gives no direction, so the NPC backs away from where it
    // faces, and if that is vertical it takes +Z. Normalizing a zero vector would yield NaN.
    if (glm::length(away) < 1e-4f) away = -GetTransform().Forward();
    away.y = 0.0f;
    if (glm::length(away) < 1e-4f) away = glm::vec3(0.0f, 0.0f, 1.0f);
    const float reach = std::isfinite(fleeDistance) && fleeDistance > 0.0f ? fleeDistance : 1.0f;
    // For example, here (0,0,0), pursuer (3,0,4) and reach 10 give the direction (-0.6,0,-0.8) and
    // the point (-6,0,-8).
    const glm::vec3 wanted = here + glm::normalize(away) * reach;
    nav::NavMeshHit hit;
    // With no walkable point near, the agent keeps its present path until the next pick.
    if (!GetWorld().Module<nav::NavMesh>().SamplePosition(wanted, hit, reach, areaMask)) return;
    const NpcMovementState walkOrRun = movementState;
    // SetDestination reads movementState to choose its speed, so Run is set for the call alone and
    // the former value is put back.
    movementState = NpcMovementState::Run;
    movement->SetDestination(hit.position);
    movementState = walkOrRun;
}

void NpcSystem::FaceTowards(const glm::vec3& point) {
    engine::Transform& t = GetTransform();
    const glm::vec3 here = t.Position();
    // Taking the NPC's own height keeps it upright when the target stands higher or lower. A point
    // directly above or below gives no heading and is ignored.
    const glm::vec3 flat(point.x, here.y, point.z);
    if (glm::distance(flat, here) > 1e-4f) t.LookAt(flat);
}

void NpcSystem::ResetAI() {
    combatTarget.Reset();
    combatState = false;
    _targetFromDetection = false;
    _fleeing = false;
    _fleeTarget.Reset();
    _chasing = false;
    behaviourState = _start.behaviourState;
    behaviourType = _start.behaviourType;
    detectionRadius = _start.detectionRadius;
    movementState = _start.movementState;
    if (NpcMovement* m = GetComponent<NpcMovement>()) m->Stop();
}

// Damage dealt by the NPC to itself draws no reaction, nor do types other than Coward and
// Aggressive respond.
void NpcSystem::OnAttacked(engine::Transform& attacker) {
    if (_dead || &attacker == &GetTransform()) return;
    if (behaviourType == NpcBehaviourType::Coward) {
        Flee(attacker);
    } else if (behaviourType == NpcBehaviourType::Aggressive) {
        Engage(attacker);
    }
}

void NpcSystem::Engage(engine::Transform& target) {
    if (_dead || _fleeing || &target == &GetTransform()) return;
    // The attack timer is reset only for a new target; otherwise being hit repeatedly by the same
    // one would let the NPC strike back faster than its interval.
    if (combatTarget.Get() != &target) _nextAttack = GetWorld().Loop().GameTime();
    combatTarget = &target;
    combatState = true;
    _targetFromDetection = false;
}

void NpcSystem::OnDeath() {
    // This flag makes Think, Flee, Engage and OnAttacked return early, and stops an Attack whose
    // listeners caused the death.
    _dead = true;
    combatState = false;
    combatTarget.Reset();
    _fleeing = false;
    if (NpcMovement* m = GetComponent<NpcMovement>()) m->Stop();
}

void NpcSystem::RegisterComponent(engine::ComponentRegistry& registry) {
    registry.Register<NpcSystem>("NpcSystem")
        .Field("behaviourState", &NpcSystem::behaviourState)
        .Field("behaviourType", &NpcSystem::behaviourType)
        .Field("detectionRadius", &NpcSystem::detectionRadius)
        .Field("combatState", &NpcSystem::combatState)
        .Field("movementState", &NpcSystem::movementState)
        .Field("combatTarget", &NpcSystem::combatTarget)
        .Field("attackDamage", &NpcSystem::attackDamage)
        .Field("attackRange", &NpcSystem::attackRange)
        .Field("attackInterval", &NpcSystem::attackInterval)
        .Field("fleeDistance", &NpcSystem::fleeDistance)
        .Field("fleeSeconds", &NpcSystem::fleeSeconds)
        .Field("areaMask", &NpcSystem::areaMask);
}

}  // namespace platform::npcai
