/*
 * Switches a projectile's meshes and effects to suit its type and sets it going. SetProjectile
 * stores the type, lets Init show the matching parts and then hands over to the controller's
 * InitBullet, which reads the type back from here. Explode and ResetProjectile serve the end of a
 * use: the first plays the explosion, the second hides the children before the projectile is
 * parked.
 */
#include "Root/Player/Projectiles/ProjectileAbility.h"

#include "Root/Player/Core/PoolKit.h"
#include "Root/Player/Projectiles/ProjectileController.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"

namespace ZQ::Scripts::Root::Player {

using platform::engine::GameObject;
using platform::engine::Transform;
using PoolKit::Show;

void ProjectileAbility::SetProjectile(ProjectileType t) {
    type = t;
    if (!_controller) _controller = GetComponent<ProjectileController>();
    Init();
    // Laser beams and melee skip InitBullet and so get neither a life timer nor a throw.
    if (t != ProjectileType::LaserBeam && t != ProjectileType::Melee) {
        if (t == ProjectileType::Plasma) Show(plasmaObj, true);
        if (_controller) _controller->InitBullet();
    }
}

// Can run twice for one shot, from SetProjectile and from OnEnable when InitBullet activates the
// object, so each step has to bear repeating.
void ProjectileAbility::Init() {
    if (!_controller) _controller = GetComponent<ProjectileController>();
    auto* renderer = GetComponent<platform::render::MeshRenderer>();
    switch (type) {
        case ProjectileType::Bullet:
            if (!MeshObj.empty()) Show(MeshObj[0], true);
            break;
        case ProjectileType::Plasma:
            if (!projectileFX.IsEmpty()) {
                // The effect is built once and then kept, so a reused projectile does not gather a
                // new copy with every shot.
                if (!fx) {
                    GameObject& made = GetWorld().Instantiate(projectileFX, &GetTransform());
                    made.GetTransform().SetLocalPosition(glm::vec3(0.0f));
                    made.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
                    fx = &made;
                }
                // The mesh gives way only when there is an effect to replace it; without a
                // template the plasma stays visible as its mesh.
                if (renderer != nullptr) renderer->SetEnabled(false);
            }
            break;
        case ProjectileType::LaserBeam:
            // With no speed the controller's Update leaves the projectile where it is, so the beam
            // does not fly off.
            if (_controller) _controller->speed = glm::vec3(0.0f);
            Show(beamFX, true);
            if (renderer != nullptr) renderer->SetEnabled(false);
            break;
        case ProjectileType::Fire:
            if (_controller) _controller->speed = glm::vec3(0.0f);
            Show(fireFX, true);
            break;
        case ProjectileType::Grenade:
            Show(fx, false);
            if (!MeshObj.empty()) Show(MeshObj[0], true);
            break;
        case ProjectileType::Arrow:
        case ProjectileType::Melee:
            break;
    }
}

// Hides the direct children whatever the type was, so nothing from this use shows when the next
// type is set up.
void ProjectileAbility::ResetProjectile() {
    for (Transform* child : GetTransform().Children())
        child->GetGameObject().SetActive(false);
}

void ProjectileAbility::Explode() {
    Show(explosionObj, true);
    if (explosionObj) {
        // The controller polls this same particle system to learn when the explosion is over, so
        // it has to be playing before that wait begins.
        if (auto* ps = explosionObj->GetComponentInChildren<platform::particles::ParticleSystem>())
            ps->Play();
    }
}

void ProjectileAbility::DescribeFields(platform::engine::ComponentTypeBuilder<ProjectileAbility>& f) {
    f.Field("projectileFX", &ProjectileAbility::projectileFX)
        .Field("beamFX", &ProjectileAbility::beamFX)
        .Field("explosionObj", &ProjectileAbility::explosionObj)
        .Field("plasmaObj", &ProjectileAbility::plasmaObj)
        .Field("fireFX", &ProjectileAbility::fireFX)
        .Field("MeshObj", &ProjectileAbility::MeshObj);
}

}  // namespace ZQ::Scripts::Root::Player
