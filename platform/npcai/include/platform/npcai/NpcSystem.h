#pragma once

// NpcSystem: the mind of an NPC.

#include <glm/glm.hpp>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/npcai/INpcCombat.h"
#include "platform/npcai/NpcTypes.h"

namespace platform::engine {
class ComponentRegistry;
class Transform;
}  // namespace platform::engine
namespace platform::animation {
class Animator;
}

namespace platform::npcai {

class NpcHealth;
class NpcTarget;

// The animator of its object, when there is one, is kept in step with the mind after every
// Update: the bool "Combat State Active" mirrors combatState, and "Idle Active" is true while the
// NPC neither fights, flees nor chases. A hit that NpcHealth takes off sets the trigger "Hit".
// Parameters the animator's controller lacks are left alone (no warning).
class NpcSystem final : public engine::Behaviour, public INpcCombat {
public:
    // ---- authored, and changed by others while playing
    std::string behaviourState = "Aggressive";  // a label for display; behaviourType decides
    NpcBehaviourType behaviourType = NpcBehaviourType::Aggressive;
    int detectionRadius = 20;  // metres
    bool combatState = false;
    NpcMovementState movementState = NpcMovementState::Walk;
    engine::ObjectRef<engine::Transform> combatTarget;

    // ---- authored: the unarmed attack and the flight
    int attackDamage = 10;
    float attackRange = 2.0f;     // metres
    float attackInterval = 1.5f;  // game seconds
    float fleeDistance = 10.0f;   // metres
    float fleeSeconds = 10.0f;    // game seconds
    int areaMask = -1;            // where flight points are looked for

    void Awake() override;
    // Once a frame (its Update; the NavMeshAgent moves after every Update, see nav::NavMesh) it:
    //
    //   - does nothing once its NpcHealth is dead;
    //   - while fleeing, runs (NpcMovement at run speed) to a mesh point fleeDistance away from the
    //     flee target, picked anew every 0.5 s, until fleeSeconds have passed or the target is gone;
    //   - otherwise drops its combat target when that is gone, or when it was found by detection and
    //     is now beyond twice detectionRadius;
    //   - without a combat target, every 0.25 s, looks for the nearest NpcTarget within
    //     detectionRadius (Passive NPCs and a radius of 0 look for none): an Aggressive NPC makes it
    //     its combat target (combatState true), a Coward flees from it;
    //   - with a combat target (Aggressive): out of attack range it chases it over the mesh; within
    //     range it stands, turns to it and attacks every attack interval (game time), the first attack
    //     at once: AttackEvent, then the held weapon's blow (NpcTarget::TakeHit) or projectile.
    //
    // The attack's damage, range and interval are the equipped NpcItems weapon's, else the fields here.
    // Being hurt (NpcHealth) turns an Aggressive NPC on its attacker and makes a Coward flee from it.
    // Distances are measured between object positions.
    void Update() override;

    // Runs away from the target (see Update); restarts the flight when already fleeing.
    void Flee(engine::Transform& target);
    bool IsFleeing() const { return _fleeing; }
    void ResetAI() override;
    NpcHealth* Health() const;
    // The animator of its object, or nullptr.
    animation::Animator* GetAnimator() const;
    // Sets the "Hit" trigger (NpcHealth calls it for every hit it takes off).
    void OnHitTaken();
    // How many attacks it has made.
    int AttackCount() const { return _attacks; }

    // Fights the target (combatState true) until it is gone or the NPC resets, however far it
    // is. No effect once dead or while fleeing.
    void Engage(engine::Transform& target);

    // NpcHealth's reports.
    void OnAttacked(engine::Transform& attacker);
    void OnDeath();

    static void RegisterComponent(engine::ComponentRegistry& registry);

private:
    void Think();
    void Detect(double now);
    void Fight(engine::Transform& target, double now);
    void Attack(engine::Transform& target);
    void KeepFleeing(double now);
    void FaceTowards(const glm::vec3& point);
    void WriteAnimator();

    struct Start {
        std::string behaviourState;
        NpcBehaviourType behaviourType;
        int detectionRadius;
        NpcMovementState movementState;
    } _start{};
    bool _targetFromDetection = false;
    bool _fleeing = false;
    bool _dead = false;
    engine::ObjectRef<engine::Transform> _fleeTarget;
    double _fleeEnds = 0;
    double _nextFleePick = 0;
    double _nextDetection = 0;
    double _nextAttack = 0;
    double _nextChase = 0;
    glm::vec3 _chasedPoint{0.0f};
    bool _chasing = false;
    int _attacks = 0;
};

}  // namespace platform::npcai
