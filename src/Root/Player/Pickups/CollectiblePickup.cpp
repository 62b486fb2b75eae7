/*
 * Scores a collectible and reports it to the missions. SetType signals the dispatcher on the same
 * object, if there is one, then adds the score through the level hub, and last disables the
 * collider and the object.
 */
#include "Root/Player/Pickups/CollectiblePickup.h"

#include "Root/Player/Missions/ObjectMissionDispatcher.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"

namespace ZQ::Scripts::Root::Player {

void CollectiblePickup::Start() {
    _levelManager = platform::engine::ObjectRef<LevelManager>(FindObjectOfType<LevelManager>());
    _objectMissionDispatcher = platform::engine::ObjectRef<ObjectMissionDispatcher>(
        GetGameObject().GetComponent<ObjectMissionDispatcher>());
}

void CollectiblePickup::SetType() {
    if (!_levelManager)
        _levelManager = platform::engine::ObjectRef<LevelManager>(FindObjectOfType<LevelManager>());
    LevelManager* hub = _levelManager.Get();
    ObjectMissionDispatcher* dispatcher = _objectMissionDispatcher.Get();
    // Does not depend on the hub, so the mission signal goes out even in a scene without a
    // LevelManager.
    if (dispatcher != nullptr) dispatcher->SendObjectCollectedSignal();
    if (hub != nullptr) {
        // The audio service is borrowed from the hub; without a hub there is neither sound nor
        // score.
        if (hub->_audioService != nullptr) hub->_audioService->PlaySFX("pickup_ammo");
        // A dispatched object with id 0 reports to the mission runner only.
        if (dispatcher == nullptr) {
            hub->AddScore(collectibleXP, LevelManager::ScoreType::Collectibles, collectibleType, false);
        } else if (dispatcher->spawnObjectData.collectibleID != 0) {
            // With a dispatcher, an ID of 7 scores and passes the free flag on, while an ID of 0
            // skips AddScore but still plays the sound and removes the object.
            hub->AddScore(collectibleXP, LevelManager::ScoreType::Collectibles, collectibleType,
                          isFreeCollectible);
        }
    }
    if (auto* collider = GetGameObject().GetComponent<platform::physics::BoxCollider>())
        collider->SetEnabled(false);
    GetGameObject().SetActive(false);
}

void CollectiblePickup::DescribeFields(platform::engine::ComponentTypeBuilder<CollectiblePickup>& f) {
    f.Field("collectibleXP", &CollectiblePickup::collectibleXP)
        .Field("collectibleType", &CollectiblePickup::collectibleType)
        .Field("isFreeCollectible", &CollectiblePickup::isFreeCollectible)
        .Method("SetType", &CollectiblePickup::SetType);
}

}  // namespace ZQ::Scripts::Root::Player
