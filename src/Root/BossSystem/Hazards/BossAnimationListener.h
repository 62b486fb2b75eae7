#pragma once

// BossAnimationListener: the animation events of a boss's animated body. CreateAbility lands a
// basic hit on the player when the player stands in the melee test (melee damage x the melee
// combo), else in the ranged test (ranged damage x the ranged combo), else nothing; GroundHit
// leaves the impact effect; FootL and FootR play one of two step sounds at random; SpinFire tells
// every listed mechanic that the throw's release point has come.

#include <vector>

#include "Root/BossSystem/Boss.h"
#include "Root/BossSystem/BossMechanic.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"

class BossAnimationListener final : public platform::engine::Behaviour {
public:
    void DeclareMessages(platform::engine::MessageBinder& m) override;
    void CreateAbility();
    void GroundHit();
    void FootL() { Foot(); }
    void FootR() { Foot(); }
    void SpinFire();

    platform::engine::ObjectRef<BossFight::BossSystem::Boss> m_boss;                           // authored
    platform::engine::ObjectRef<platform::audio::AudioSource> _audioSource;                    // authored
    platform::engine::ObjectRef<platform::audio::AudioSource> _audioSource2;                   // authored
    platform::engine::ObjectTemplate _particleSystem;                                          // authored
    platform::engine::ObjectRef<platform::engine::Transform> GroundHitTransform;               // authored
    std::vector<platform::engine::ObjectRef<BossFight::BossSystem::BossMechanic>> _mechanics;  // authored

    static void DescribeFields(platform::engine::ComponentTypeBuilder<BossAnimationListener>& f);

private:
    void Foot();
};
