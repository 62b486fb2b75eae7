/*
 * Collects the interactable objects below this one at start, waits to be armed through Action,
 * then lets them loose on a matching hit, collision or walk-in. The three event methods differ in
 * their conditions but meet in Release, which starts the physics routine, drives the optional
 * extra target and hands over the key. The flag isActive gates those three paths, whereas
 * TriggerInteractables, registered by name, does not test it.
 */
#include "Root/Player/Missions/MissionObjectInteractablesSwarmTrigger.h"

#include <random>
#include <string>

#include "Root/Audio/AudioClipFieldCodec.h"
#include "Root/Player/Missions/MissionSceneObject.h"
#include "Shared/RandomSeeds.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

void MissionObjectInteractablesSwarmTrigger::Start() {
    TakeCommon();
    // A collider assigned beforehand is kept; otherwise the box on this object is used. It is the
    // one ActivateChildrens switches off.
    if (!_boxCollider)
        _boxCollider = platform::engine::ObjectRef<platform::physics::BoxCollider>(
            GetGameObject().GetComponent<platform::physics::BoxCollider>());
    GetAllInteractableObjects();
}

void MissionObjectInteractablesSwarmTrigger::GetAllInteractableObjects() {
    _interactableObjects.clear();
    for (auto* o : GetGameObject().GetComponentsInChildren<InteractableObjectController>())
        _interactableObjects.emplace_back(o);
    // Bodies and colliders are looked up on the objects just gathered, so this must follow the
    // loop above. Entries can be empty, which is why TriggerInteractables tests each one before
    // use.
    for (const auto& o : _interactableObjects)
        _interactableObjectsRb.emplace_back(o->GetGameObject().GetComponent<platform::physics::Rigidbody>());
    for (const auto& o : _interactableObjects)
        _interactableObjectsCols.emplace_back(
            o->GetGameObject().GetComponent<platform::physics::BoxCollider>());
}

void MissionObjectInteractablesSwarmTrigger::Action(bool deactivate, bool) {
    PlayEventSound();
    // Arming happens only here and through the registered field; a deactivation plays the sound
    // and leaves the armed state as it was.
    if (!deactivate) isActive = true;
}

// Weapon hits arrive here with their kind. With only _triggedByMeele set, a Bullet returns at the
// third test and a Meelee hit goes on to release; with neither weapon flag set, no hit gets past
// the first test.
void MissionObjectInteractablesSwarmTrigger::ActivateChildrens(TriggerType triggerType) {
    if (!isActive || (!_triggedByBullets && !_triggedByMeele)) return;
    if (_triggedByBullets && triggerType != TriggerType::Bullet) return;
    if (_triggedByMeele && triggerType != TriggerType::Meelee) return;
    GetWorld().Log().Log("Activating children");
    // Disarmed before the release, so a second hit, such as the next bullet of a burst, returns at
    // the first test instead of releasing again.
    isActive = false;
    if (auto* box = _boxCollider.Get()) box->SetEnabled(false);
    Release();
}

void MissionObjectInteractablesSwarmTrigger::OnCollisionEnter(const platform::physics::Collision& collision) {
    // The object pointer is tested first because a collision may carry none, and CompareTag would
    // then be called on null.
    if (collision.gameObject != nullptr && collision.gameObject->CompareTag("Usable") && isActive &&
        _triggedByThrwoables)
        Release();
}

void MissionObjectInteractablesSwarmTrigger::OnTriggerEnter(platform::physics::Collider& other) {
    auto& go = other.GetGameObject();
    GetWorld().Log().Log("Triggered: " + go.Tag() + ", " + (isActive ? "True" : "False") +
                         ", triggered by trigger " + (_triggedByTrigger ? "True" : "False"));
    if (isActive && _triggedByTrigger && go.CompareTag("Player")) Release();
}

// TriggerInteractables starts a routine and returns, so the extra target and the key do not wait
// for the last body to fall.
void MissionObjectInteractablesSwarmTrigger::Release() {
    const bool extra = useExtraTrigger;
    TriggerInteractables();
    if (extra) ActivateExtraTrigger();
    GiveOwnKeyToPlayer();
}

void MissionObjectInteractablesSwarmTrigger::TriggerInteractables() {
    StartRoutine([this]() -> platform::async::Task<> {
        // Colliders go on before any body is freed, so that a falling body can already collide
        // with its neighbours and the floor.
        for (const auto& c : _interactableObjectsCols)
            if (auto* collider = c.Get()) collider->SetEnabled(true);
        // One generator, seeded on first use, serves every trigger of this class.
        static std::mt19937 random{Corvel::Shared::RandomSeeds::Next()};
        // The loop below suspends between bodies. Iterating over a copy keeps its iterators valid
        // if the member list is rebuilt in the meantime.
        const auto bodies = _interactableObjectsRb;
        for (const auto& b : bodies) {
            const float r = std::uniform_real_distribution<float>(0.1f, 0.2f)(random);
            if (auto* body = b.Get()) {
                body->SetIsKinematic(false);
                body->SetUseGravity(true);
            }
            // The random seconds become whole milliseconds: 0.15 gives 150.1, cut to 150. The
            // added 0.1 keeps a product just below a whole number from losing a millisecond. With
            // ten bodies the last one falls after nine waits, about 0.9 to 1.8 s after the first.
            co_await platform::async::DelayGame(_willExplode ? 0 : static_cast<int>(1000.0f * r + 0.1f));
            if (_willExplode)
                if (auto* body = b.Get())
                    body->AddExplosionForce(explosionForce, GetGameObject().GetTransform().Position(),
                                            explosionRadius);
        }
    });
}

// Unlike Release, this does not look at useExtraTrigger; it needs only a target. The sound plays
// first and the target follows 100 ms of game time later.
void MissionObjectInteractablesSwarmTrigger::ActivateExtraTrigger() {
    if (!missionSceneObject) return;
    if (auto* source = _audioSource.Get(); source != nullptr && animEventAudioFX)
        source->PlayOneShot(animEventAudioFX);
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::DelayGame(100);
        DriveExtraTarget();
    });
}

void MissionObjectInteractablesSwarmTrigger::DescribeFields(
    platform::engine::ComponentTypeBuilder<MissionObjectInteractablesSwarmTrigger>& f) {
    // The object lists and the box collider are not registered here, since Start fills them.
    DescribeTriggerFields(f);
    f.Field("_triggedByBullets", &MissionObjectInteractablesSwarmTrigger::_triggedByBullets)
        .Field("_triggedByThrwoables", &MissionObjectInteractablesSwarmTrigger::_triggedByThrwoables)
        .Field("_triggedByTrigger", &MissionObjectInteractablesSwarmTrigger::_triggedByTrigger)
        .Field("_triggedByMeele", &MissionObjectInteractablesSwarmTrigger::_triggedByMeele)
        .Field("_willExplode", &MissionObjectInteractablesSwarmTrigger::_willExplode)
        .Field("explosionRadius", &MissionObjectInteractablesSwarmTrigger::explosionRadius)
        .Field("explosionForce", &MissionObjectInteractablesSwarmTrigger::explosionForce)
        .Field("isActive", &MissionObjectInteractablesSwarmTrigger::isActive)
        .Field("animEventAudioFX", &MissionObjectInteractablesSwarmTrigger::animEventAudioFX)
        .Method("TriggerInteractables", &MissionObjectInteractablesSwarmTrigger::TriggerInteractables);
}

}  // namespace ZQ::Scripts::Root::Player
