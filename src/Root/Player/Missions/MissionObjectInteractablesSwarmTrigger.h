#pragma once

// A group of loose physics objects that a mission arms and that weapon hits, thrown objects or
// the player walking in release: their colliders go on, and each body falls (one every 100 to
// 200 ms of game time) or, with `_willExplode`, is blown apart at once. Every release also hands
// the player the key of the trigger's own mission-object id. Only an accepted weapon hit disarms.

#include <vector>

#include "Root/Player/Level/InteractableObjectController.h"
#include "Root/Player/Missions/MissionTriggerBase.h"
#include "platform/engine/FieldsForward.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CollisionReceiver.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriggerReceiver.h"

namespace ZQ::Scripts::Root::Player {

class MissionObjectInteractablesSwarmTrigger final : public MissionTriggerBase,
                                                     public platform::physics::ITriggerReceiver,
                                                     public platform::physics::ICollisionReceiver {
public:
    bool _triggedByBullets = false, _triggedByThrwoables = false, _triggedByTrigger = false,
         _triggedByMeele = false;
    bool _willExplode = false;
    float explosionRadius = 5.0f;  // metres
    float explosionForce = 10.0f;  // newtons: the explosion's push
    bool isActive = false;         // armed
    std::vector<platform::engine::ObjectRef<InteractableObjectController>> _interactableObjects;
    std::vector<platform::engine::ObjectRef<platform::physics::Rigidbody>> _interactableObjectsRb;
    std::vector<platform::engine::ObjectRef<platform::physics::BoxCollider>> _interactableObjectsCols;
    platform::engine::ObjectRef<platform::physics::BoxCollider> _boxCollider;
    std::shared_ptr<platform::engine::AudioClipAsset> animEventAudioFX;

    void Start() override;
    void ActivateChildrens(TriggerType triggerType) override;
    void OnTriggerEnter(platform::physics::Collider& other) override;
    void OnCollisionEnter(const platform::physics::Collision& collision) override;

    void GetAllInteractableObjects();
    void TriggerInteractables();
    void ActivateExtraTrigger();

    static void DescribeFields(
        platform::engine::ComponentTypeBuilder<MissionObjectInteractablesSwarmTrigger>& f);

protected:
    void Action(bool deactivate, bool withShow) override;

private:
    void Release();
};

}  // namespace ZQ::Scripts::Root::Player
