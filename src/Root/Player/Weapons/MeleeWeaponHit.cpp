/*
 * Turns a trigger contact of a melee weapon into damage or a mission event. HitTargets classifies
 * the touched object first; only what is not a body is tested for the "Breakable" tag. The weapon
 * manager supplies the damage, the modifier and the sound, and is searched for across the scene
 * when Start found none among the parents.
 */
#include "Root/Player/Weapons/MeleeWeaponHit.h"

#include "Root/Player/Core/DamageRules.h"
#include "Root/Player/Core/EnemyHitReceivers.h"
#include "Root/Player/Core/HitTargets.h"
#include "Root/Player/Core/IMissionObjectHandler.h"
#include "Root/Player/Weapons/WeaponManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/physics/Collider.h"

namespace ZQ::Scripts::Root::Player {

void MeleeWeaponHit::Start() {
    _weaponManager = GetComponentInParent<WeaponManager>(true);
}

void MeleeWeaponHit::MeleeAxeHitEvent() {
    if (!_weaponManager) _weaponManager = FindObjectOfType<WeaponManager>();
    // The sound is that of "Axe" whatever weapon is in hand; without a manager or audio service
    // the hit is silent.
    if (_weaponManager)
        if (auto* audio = _weaponManager->AudioService())
            audio->PlaySFX(WeaponManager::GetWeaponAudio("Axe", "hit"));
}

void MeleeWeaponHit::OnTriggerEnter(platform::physics::Collider& other) {
    auto& go = other.GetGameObject();
    const HitTargets::Target target = HitTargets::Find(go, HitTargets::Reach::Touch);
    if (target.part == HitTargets::Part::Body) {
        if (auto* health = target.package) {
            if (!_weaponManager) _weaponManager = FindObjectOfType<WeaponManager>();
            // Without a manager the damage is 0 and the modifier a neutral 1. With damage 12.5 and
            // modifier 1.5 the product is 18.75, which rounds up to 19.
            const float w = _weaponManager ? _weaponManager->currentWeapon.damage : 0.0f;
            const float m = _weaponManager ? _weaponManager->BulletDamageModifier() : 1.0f;
            health->Damage(DamageRules::Melee(w, m), &GetTransform(), 400, false);
            if (auto* enemy = go.GetComponent<IEnemyTakeDamage>()) {
                // The enemy is given the transform of the weapon, the same one passed to Damage as
                // the attacker.
                enemy->SetPlayerTransform(&GetTransform());
                enemy->AwareOtherEnemies();
            }
        }
        // Also runs for a body that has no health package, so the sound marks the contact and not
        // the damage.
        MeleeAxeHitEvent();
    } else if (go.Tag() == "Breakable") {
        if (auto* handler = go.GetComponent<IMissionObjectHandler>())
            handler->ActivateChildrens(TriggerType::Meelee);
    }
}

}  // namespace ZQ::Scripts::Root::Player
