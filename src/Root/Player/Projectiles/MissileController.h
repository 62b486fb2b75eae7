#pragma once

// One scripted missile. Drawn by its launcher, it takes the view with the chase camera (`vcams`
// entry 1) and flies at `target`, moving `speed` along its own axes every frame (per frame, not
// scaled by time). Its first contact ends the flight: it explodes there, pushes every body within
// 10 units when the struck object's tag contains "Breakable", and hands the view back to the
// trigger's show camera after 1000 ms and to the player 3000 ms later (real time).

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "Root/Player/Core/ITriggerHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CollisionReceiver.h"
#include "platform/render/MeshRenderer.h"

namespace ZQ::Scripts::Root::Player {

class MissileController final : public platform::engine::Behaviour,
                                public ITriggerHandler,
                                public platform::physics::ICollisionReceiver {
public:
    platform::engine::ObjectRef<platform::engine::Transform> target;
    glm::vec3 speed{0.0f};
    bool isActive = false;
    platform::engine::ObjectRef<platform::physics::BoxCollider> _collider;
    platform::engine::ObjectRef<platform::render::MeshRenderer> _renderer;
    platform::engine::ObjectRef<MissionSceneObject> _missionSceneObject;
    platform::engine::ObjectRef<platform::engine::GameObject> propulsorFX;
    platform::engine::ObjectRef<platform::engine::GameObject> explosionFX;
    platform::engine::ObjectRef<platform::audio::AudioSource> _audioSource;
    std::vector<std::shared_ptr<platform::engine::AudioClipAsset>> _audioClips;  // [0] launch, [1] explosion
    bool doItOnce = false;
    std::vector<platform::engine::ObjectRef<platform::render::VirtualCamera>> vcams;  // [0] show, [1] chase
    platform::engine::ObjectRef<platform::engine::Transform> root;

    bool GetActivateTrigger() const override { return isActive; }
    void SetActivateTrigger(bool value) override { isActive = value; }
    void SetTriggerData(
        const std::vector<platform::engine::ObjectRef<platform::render::VirtualCamera>>& virtualCamera,
        MissionSceneObject* missionSceneObject, bool activate, platform::engine::Transform* origin) override;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const platform::physics::Collision& collision) override;
    void CameraReturnHandler();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MissileController>& f);

private:
    void SetDefaultBlend(float seconds);
    void Play(std::size_t clip);
    platform::render::VirtualCamera* Camera(std::size_t index) const;
};

// On the launcher: every call (an animation event) starts one missile drawn at random.
class AnimationTriggerMissiles final : public platform::engine::Behaviour {
public:
    std::vector<platform::engine::ObjectRef<MissileController>> missiles;
    void TriggerMissiles();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<AnimationTriggerMissiles>& f);
};

}  // namespace ZQ::Scripts::Root::Player
