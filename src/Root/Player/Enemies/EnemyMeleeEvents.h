#pragma once

// EnemyMeleeEvents: the animation events of a melee enemy's attack clips.

#include <memory>

#include "Root/Player/Core/IPlayerHealth.h"
#include "Root/Player/Enemies/EnemyBehaviorManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

// Missing clips, trail, audio source or behaviour manager skip their step. Main thread only.
class EnemyMeleeEvents final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<ZQ::Scripts::Root::Player::IPlayerHealth> _player;  // found at start
    platform::engine::ObjectRef<platform::engine::Transform> _playerTransform;      // the health's object
    int damage = 10;
    platform::engine::ObjectRef<platform::engine::GameObject> trailEffect;  // authored, may be empty
    std::shared_ptr<platform::engine::AudioClipAsset> hitSound;             // authored, may be empty
    std::shared_ptr<platform::engine::AudioClipAsset> whooshSound;          // authored, may be empty
    float minDistance = 1.7f;  // compared with the squared distance
    platform::engine::ObjectRef<platform::audio::AudioSource> _audioSource;   // its own, at start
    platform::engine::ObjectRef<EnemyBehaviorManager> _enemyBehaviorManager;  // its own, at start

    void Start() override;
    void DeclareMessages(platform::engine::MessageBinder& m) override;

    // The blow: lands when the SQUARED distance to the player is at most minDistance (1.7, about 1.30
    // units), through the player's health with this enemy as the origin, and plays hitSound; then, landed
    // or not, the enemy's behaviour reaction (EnemyBehaviorManager) when it has one.
    void MakeMeleeDamageEvent();
    // Shows the weapon trail and plays whooshSound.
    void TrailEffectOnEvent();
    // Hides the weapon trail.
    void TrailEffectOffEvent();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<EnemyMeleeEvents>& f);
};
