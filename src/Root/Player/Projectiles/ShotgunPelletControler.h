#pragma once

// ShotgunPelletControler: one pellet of an enemy's shotgun shot. It destroys itself timeToDestroy
// seconds (game time) after it starts; the first collider tagged "Player" to enter its trigger
// takes `damage` through the player's health (no death zone) and the pellet goes at once. Other
// colliders are ignored: the pellet flies on. Main thread only.

#include "Root/Player/Core/IPlayerHealth.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/TriggerReceiver.h"

class ShotgunPelletControler final : public platform::engine::Behaviour,
                                     public platform::physics::ITriggerReceiver {
public:
    int damage = 5;                                                                       // set by the shot
    float timeToDestroy = 5.0f;                                                           // game seconds
    platform::engine::ObjectRef<ZQ::Scripts::Root::Player::IPlayerHealth> _playerHealth;  // at start

    void Start() override;
    void OnTriggerEnter(platform::physics::Collider& other) override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ShotgunPelletControler>& f);

private:
    platform::async::RoutineHandle _timer;
    bool _spent = false;
};
