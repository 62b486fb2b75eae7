#pragma once

// A console button of a mission: disabled at start (collider off), made ready by an activation
// (collider on, ready colour), used by a walk-in (walk-in mode, which also hands the player the key
// of the button's own mission-object id) or by a tap within reach and view (tap mode), which
// plays the press and then drives the extra-trigger target.

#include <memory>

#include "Root/Player/Missions/MissionTriggerBase.h"
#include "platform/animation/Animator.h"
#include "platform/engine/FieldsForward.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PointerDownReceiver.h"
#include "platform/physics/TriggerReceiver.h"
#include "platform/render/Color.h"
#include "platform/render/MeshRenderer.h"

namespace ZQ::Scripts::Root::Player {

class MissionObjectButtonTrigger final : public MissionTriggerBase,
                                         public platform::physics::ITriggerReceiver,
                                         public platform::physics::IPointerDownReceiver {
public:
    static const int BaseColor;
    static const int Activate;

    platform::render::Color buttonDisabledColor{0.3f, 0.3f, 0.3f, 1.0f};
    platform::render::Color buttonReadyColor{0.0f, 1.0f, 0.0f, 1.0f};
    platform::render::Color buttonActivatedColor{0.0f, 0.4f, 1.0f, 1.0f};
    platform::engine::ObjectRef<platform::physics::BoxCollider> _collider;
    platform::engine::ObjectRef<platform::render::MeshRenderer> _renderer;
    platform::engine::ObjectRef<platform::engine::GameObject> console;  // second material: the lit part
    platform::engine::ObjectRef<platform::animation::Animator> _animator;
    std::shared_ptr<platform::engine::AudioClipAsset> animEventAudioFX;
    float timeToUpdate = 0.2f;  // seconds between view tests in tap mode
    float time = 0.0f;          // seconds gathered since the last view test
    platform::engine::ObjectRef<platform::engine::Transform> _playerCamera;
    float dotProduct = 0.0f;        // cosine of the angle between the camera's facing and the object
    float dotProductLimit = 0.97f;  // cosine: the least dotProduct that counts as facing it
    bool onRange = false;
    bool canBeTaped = false;
    bool tapToPickup = false;
    float tapToPickupDistance = 3.5f;  // metres

    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::physics::Collider& other) override;
    void OnMouseDown() override;

    void ActivateExtraTrigger();
    void DotProductCheck();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MissionObjectButtonTrigger>& f);

protected:
    void Action(bool deactivate, bool withShow) override;

private:
    void SetColor(const platform::render::Color& color);
    void SetColliderEnabled(bool enabled);
    void Press();
};

}  // namespace ZQ::Scripts::Root::Player
