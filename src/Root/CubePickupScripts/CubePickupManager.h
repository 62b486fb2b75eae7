#pragma once

// The cube bursts of dying enemies: a pool of cube objects (it only grows; collected and expired
// cubes go back to it) and the burst that activates `CubesPerEnemy` of them, or a given number,
// each coloured from a random cell of the enemy material's main texture. Every collected cube
// raises CubesCollectEvent with 1. Main thread only.

#include <glm/glm.hpp>
#include <memory>
#include <random>
#include <vector>

#include "Domain/Services/Audio/IAudioService.h"
#include "Root/Player/Core/ICubePickupManager.h"
#include "Shared/InjectionReferences.h"
#include "Shared/RandomSeeds.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"

namespace ZQ::Scripts::Root::CubePickupScripts {

class CubePickup;

class CubePickupManager final : public platform::engine::Behaviour, public Player::ICubePickupManager {
public:
    platform::engine::ObjectRef<platform::engine::Transform>
        player;                                      // the player, found at start and at every burst
    platform::engine::Event<int> CubesCollectEvent;  // 1 per collected cube
    platform::engine::ObjectRef<platform::engine::Transform> poolTransform;
    platform::engine::ObjectTemplate CubeTemplate;  // must carry a CubePickup
    std::vector<platform::engine::ObjectRef<CubePickup>> pool;
    Corvel::Domain::Services::Audio::IAudioService* _audioService = nullptr;
    static inline int CubesPerEnemy = 10;
    int cubesCollected = 0;  // the HUD adds to it

    void Configure(Corvel::Domain::Services::Audio::IAudioService& audioService) {
        _audioService = &audioService;
    }
    void Awake() override;
    void Start() override;

    // Dying enemies find the manager in the scene through its pickup interface.
    void EnemyExplosion(glm::vec3 pos, std::shared_ptr<platform::render::Material> mat) override;
    void EnemyExplosionBoss(glm::vec3 pos, std::shared_ptr<platform::render::Material> mat,
                            int cubes) override;
    void PlaySound();

    // A colour from a random cell of the material's main texture; white without one.
    platform::render::Color SampleColor(const std::shared_ptr<platform::render::Material>& mat);
    std::mt19937& Random() { return _random; }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<CubePickupManager>& f);

private:
    void FindPlayer();
    std::mt19937 _random{Corvel::Shared::RandomSeeds::Next()};
};

}  // namespace ZQ::Scripts::Root::CubePickupScripts

template <>
struct platform::di::Inject<ZQ::Scripts::Root::CubePickupScripts::CubePickupManager> {
    using ConfigureArgs =
        platform::di::Args<platform::di::Id<Corvel::Domain::Services::Audio::IAudioService,
                                            Corvel::Shared::InjectionReferences::AudioService>>;
};
