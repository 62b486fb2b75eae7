#pragma once

// Which health a hit of the player's weapons reaches on the struck object, chosen by the object's
// tag.

#include <string_view>

namespace platform::engine {
class GameObject;
}
namespace platform::npcai {
class NpcHealth;
}
namespace SolvaneAI::Runtime::Components {
class AIHealth;
}

namespace ZQ::Scripts::Root::Player {

class IBossController;

namespace HitTargets {

// Whether the tag of `go` contains `text` (projectiles and blasts read tags this way).
bool TagHas(const platform::engine::GameObject& go, std::string_view text);

enum class Reach {
    // An instant ray hit, by exact tag: "EnemyHead" reaches the package health of the head or of
    // its nearest parent that has one (inactive parents too); "Enemy" the package health, else
    // the dungeon boss; "EnemyBoss" the behaviour-tree health.
    Ray,
    // A melee blade or a beam volume, by exact tag: "Enemy" reaches the package health only.
    Touch,
    // A projectile's contact, by a tag containing "Enemy": the package health, else, for a tag
    // containing "EnemyBoss", the behaviour-tree health.
    Contact,
    // A grenade blast: as a contact, and an enemy whose tag does not contain "EnemyBoss" and that
    // has no package health reaches the dungeon boss.
    Blast,
};

// What the tag makes of the struck object under a reach.
enum class Part {
    Other,          // not an enemy for this reach
    Head,           // a ray's "EnemyHead"
    Body,           // "Enemy" (for contacts and blasts, any tag containing it)
    BehaviourTree,  // a ray's "EnemyBoss"
};

// Three healths stand behind the tags: the NPC package's (platform::npcai::NpcHealth), the
// behaviour-tree enemy's (AIHealth) and the dungeon boss's (IBossController); at most one is chosen.
// The package enemy's hit glue (IEnemyTakeDamage) sits beside the package health; a weapon looks it
// up itself, at the point of its own order of effects.
struct Target {
    Part part = Part::Other;
    platform::npcai::NpcHealth* package = nullptr;
    SolvaneAI::Runtime::Components::AIHealth* behaviourTree = nullptr;
    IBossController* dungeonBoss = nullptr;
};

// Each kind of hit reads the tag its own way (Reach). Finding changes nothing in the world; the
// weapon deals the damage to what was found. Main loop only.
Target Find(platform::engine::GameObject& go, Reach reach);

}  // namespace HitTargets

}  // namespace ZQ::Scripts::Root::Player
