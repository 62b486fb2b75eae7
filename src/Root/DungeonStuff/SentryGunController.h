#pragma once

// SentryGunController: a sentry gun of the dungeon. Every fireRate game seconds it measures the
// player; within sightRange it casts a box (boxSize, from castOffset above it, along its down axis,
// sightRange long) and, when the first thing struck is tagged "Player", fires: each muzzle flash in
// turn is shown, the shot sound plays, the player takes 5 (no death zone), and 30 ms of real time
// later the flash hides. n flashes deal 5 x n per detection. Main thread only.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "Root/Player/Core/IPlayerHealth.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace ZQ::Scripts::Root::DungeonStuff {

class SentryGunController final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<platform::engine::Transform> target;  // the player, at start
    platform::engine::ObjectRef<Player::IPlayerHealth> playerHealth;  // on the player, at start
    float sightRange = 10.0f;                                         // metres
    float fireRate = 1.0f;                                            // game seconds between measurements
    float fireTimer = 0.0f;   // game seconds since the last measurement
    float castOffset = 0.0f;  // metres above the gun: the sight test's centre
    glm::vec3 boxSize{1.0f, 1.0f, 1.0f};
    glm::vec3 distanceVector{0.0f};  // player minus sentry, at the last measurement
    float distance = 0.0f;           // metres to the target at the last measurement
    std::vector<platform::engine::ObjectRef<platform::engine::GameObject>> MuzzleFlashes;  // authored
    platform::engine::ObjectRef<platform::audio::AudioSource> audioSource;  // its own, at start
    std::shared_ptr<platform::engine::AudioClipAsset> _audioClip;

    void Start() override;
    void Update() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<SentryGunController>& f);

private:
    void Fire();
};

}  // namespace ZQ::Scripts::Root::DungeonStuff
