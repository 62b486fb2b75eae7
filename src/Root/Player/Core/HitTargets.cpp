/*
 * Turns a struck object's tag into the one health a hit should reach. Find picks the tag reading
 * by reach: exact for rays and touches, by substring for contacts and blasts. The part is set from
 * the tag alone, so a target can name a part and still carry no health.
 */
#include "Root/Player/Core/HitTargets.h"

#include <string>

#include "Root/Player/Core/IBossController.h"
#include "Root/SolvaneAI/Runtime/Components/AIHealth.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/npcai/NpcHealth.h"

namespace ZQ::Scripts::Root::Player::HitTargets {

namespace {

using platform::engine::GameObject;
using platform::npcai::NpcHealth;
using SolvaneAI::Runtime::Components::AIHealth;

Target ByExactTag(GameObject& go, bool ray) {
    Target t;
    const std::string& tag = go.Tag();
    if (ray && tag == "EnemyHead") {
        t.part = Part::Head;
        t.package = go.GetTransform().GetComponentInParent<NpcHealth>(true);
    } else if (tag == "Enemy") {
        t.part = Part::Body;
        t.package = go.GetComponent<NpcHealth>();
        // The dungeon boss is only a fallback for rays; a touch stops at the package health.
        if (ray && t.package == nullptr) t.dungeonBoss = go.GetComponent<IBossController>();
    } else if (ray && tag == "EnemyBoss") {
        t.part = Part::BehaviourTree;
        t.behaviourTree = go.GetComponent<AIHealth>();
    }
    return t;
}

Target ByTagContaining(GameObject& go, bool blast) {
    Target t;
    if (!TagHas(go, "Enemy")) return t;
    // A projectile on "EnemyHead" also lands here as Body, and parents are not searched.
    t.part = Part::Body;
    // Package health wins even on an "EnemyBoss" tag, which keeps the choice to one health.
    if ((t.package = go.GetComponent<NpcHealth>()) != nullptr) return t;
    if (TagHas(go, "EnemyBoss"))
        t.behaviourTree = go.GetComponent<AIHealth>();
    else if (blast)
        t.dungeonBoss = go.GetComponent<IBossController>();
    return t;
}

}  // namespace

bool TagHas(const GameObject& go, std::string_view text) {
    return go.Tag().find(text) != std::string::npos;
}

Target Find(GameObject& go, Reach reach) {
    switch (reach) {
        case Reach::Ray:
            return ByExactTag(go, true);
        case Reach::Touch:
            return ByExactTag(go, false);
        case Reach::Contact:
            return ByTagContaining(go, false);
        case Reach::Blast:
            return ByTagContaining(go, true);
    }
    // Reached only by a value outside the enumerators; reads as Other.
    return {};
}

}  // namespace ZQ::Scripts::Root::Player::HitTargets
