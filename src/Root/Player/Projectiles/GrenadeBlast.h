#pragma once

// The blast of a grenade, launched (a projectile of the grenade type) or thrown, and its scorch mark.

#include <glm/glm.hpp>

#include "platform/engine/ObjectRef.h"

namespace platform::engine {
class Component;
class GameObject;
class Transform;
}  // namespace platform::engine
namespace platform::physics {
struct Collision;
}

namespace ZQ::Scripts::Root::Player {

class ExplosionHolePoolManager;

// The blast on one object whose collider lies in the blast sphere. Main loop only.
struct GrenadeBlast {
    enum class Kind { Launched, Thrown };

    platform::engine::Component& grenade;  // destroys the boxes, writes the log, hurts the player
    Kind kind;
    glm::vec3 centre;
    float radius;  // metres
    float power;   // newtons: the blast's push
    int damage;
    const platform::engine::ObjectRef<platform::engine::Transform>& attacker;  // the enemies' attacker
    bool damagesPlayer;

    // The blast of a grenade component at its position now: the projectile and the throwable
    // carry the blast's figures under the same names.
    template <typename Grenade>
    static GrenadeBlast Of(Grenade& g, Kind kind) {
        return {g,        kind,     g.GetTransform().Position(), g.granadeAreaRadius, g.granadePower,
                g.damage, g.origin, g.isGranadeDamagingPlayer};
    }

    // By the object's tag, in this order:
    //   "Breakable"  its own box collider goes, the box colliders of its children switch on and the
    //                bodies of its children fall free and take the blast's push;
    //   "Debris"     its debris life starts, its box switches on and its body falls free and takes
    //                ten times the push;
    //   "Enemy"      its body takes the push; then the health the blast reaches (HitTargets, Blast)
    //                takes the damage: the package health the fall-off, the behaviour-tree health the
    //                whole damage, the dungeon boss the whole damage from a launched grenade and the
    //                fall-off from a thrown one; a thrown grenade logs the fall-off of a package hit;
    //   "Player"     only when the grenade hurts the player: the fall-off, the grenade as attacker.
    // Tags are read as containing the text, so one object can take several of these in turn. The
    // fall-off is linear in the distance from the centre to the object's position (DamageRules).
    void Strike(platform::engine::GameObject& go) const;
};

// The scorch mark of a grenade's contact with an object tagged exactly "Interactable": a decal
// from the scene's scorch pool (looked up by type on first need and kept in `pool`) at the first
// contact point, facing into the surface and parented to the object. Nothing without the pool or
// a contact point.
void PlaceScorch(platform::engine::ObjectRef<ExplosionHolePoolManager>& pool,
                 const platform::engine::Component& grenade, const platform::physics::Collision& collision);

}  // namespace ZQ::Scripts::Root::Player
