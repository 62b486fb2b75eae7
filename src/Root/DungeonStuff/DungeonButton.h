#pragma once

// DungeonButton: a floor button. Until pressed its renderer's second material flickers back and
// forth between colors[0] and colors[1] (timeToFlicker game seconds each way). The first time the
// player steps on it, it plays audioClips[0], stops the flicker, turns colors[2] and stays pressed;
// with useDoorDispatcher it also sends its object's mission signal at once and, 1000 ms of real
// time later, works the door whose doorID is its dispatcher's spawn point group (found at start; a
// missing door is skipped). Later presses do nothing. Main thread only.

#include <memory>
#include <vector>

#include "Root/Player/Core/IDoorMissionDispatcher.h"
#include "Root/Player/Core/IObjectMissionDispatcher.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/TriggerReceiver.h"
#include "platform/render/Color.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOwner.h"

namespace ZQ::Scripts::Root::DungeonStuff {

class DungeonButton final : public platform::engine::Behaviour, public platform::physics::ITriggerReceiver {
public:
    platform::engine::ObjectRef<platform::render::MeshRenderer> meshRenderer;  // its own, at start
    bool isPressed = false;
    std::vector<platform::render::Color> colors;  // authored: idle, flicker, pressed
    float timeToFlicker = 1.0f;                   // game seconds
    platform::tween::Tween tween;                 // the running flicker
    platform::engine::ObjectRef<platform::audio::AudioSource> audioSource;  // its own, at start
    std::vector<std::shared_ptr<platform::engine::AudioClipAsset>> audioClips;
    platform::engine::ObjectRef<Player::IObjectMissionDispatcher> _objectMissionDispatcher;  // at start
    platform::engine::ObjectRef<Player::IDoorMissionDispatcher> _doorMissionDispatcher;      // at start
    bool useDoorDispatcher = false;

    void Start() override;
    void OnTriggerEnter(platform::physics::Collider& other) override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<DungeonButton>& f);

private:
    void SetSecondColor(const platform::render::Color& color);
    platform::tween::TweenOwner _tweens;
};

}  // namespace ZQ::Scripts::Root::DungeonStuff
