/*
 * Ties a colour tween to a trigger. Start resolves the dispatchers and starts an endless tween
 * that writes through SetSecondColor; OnTriggerEnter kills it, fixes the final colour and hands
 * the delayed door action to a detached task. isPressed makes that a one-way step.
 */
#include "Root/DungeonStuff/DungeonButton.h"

#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/tween/LoopType.h"

namespace ZQ::Scripts::Root::DungeonStuff {

namespace {

// Missing entries become white: with only two colours authored, the pressed button turns white.
platform::render::Color ColorAt(const std::vector<platform::render::Color>& colors, std::size_t i) {
    return i < colors.size() ? colors[i] : platform::render::White;
}

// The task holds a reference to the door and none to the button, so the wait does not rely on the
// button still existing. The door is looked up again afterwards, as it may have gone in the
// meantime.
platform::async::Task<> OpenDoorLater(platform::engine::ObjectRef<Player::IDoorMissionDispatcher> door,
                                      platform::loop::MainLoop& loop) {
    co_await platform::async::Delay(1000, loop);
    if (auto* d = door.Get()) d->SetManualAction();
}

}  // namespace

void DungeonButton::Start() {
    audioSource = GetComponent<platform::audio::AudioSource>();
    meshRenderer = GetComponent<platform::render::MeshRenderer>();
    if (useDoorDispatcher) {
        _objectMissionDispatcher = GetComponent<Player::IObjectMissionDispatcher>();
        if (const auto* own = _objectMissionDispatcher.Get()) {
            for (auto* door : GetWorld().FindObjectsOfType<Player::IDoorMissionDispatcher>()) {
                // The first door with a matching id wins; further doors sharing it are not
                // operated.
                if (door->DoorID() == own->SpawnPointGroup()) {
                    _doorMissionDispatcher = door;
                    break;
                }
            }
        }
    }
    SetSecondColor(ColorAt(colors, 0));
    // The tween callback goes through this reference instead of a raw pointer, so a step after the
    // button is gone does nothing.
    platform::engine::ObjectRef<DungeonButton> self(this);
    tween = platform::tween::To<glm::vec4>(GetWorld().Loop(), ColorAt(colors, 0), ColorAt(colors, 1),
                                           timeToFlicker, [self](const glm::vec4& c) {
                                               if (auto* b = self.Get()) b->SetSecondColor(c);
                                           });
    tween.SetLoops(platform::tween::InfiniteLoops, platform::tween::LoopType::Yoyo).SetOwner(_tweens);
}

void DungeonButton::SetSecondColor(const platform::render::Color& color) {
    auto* r = meshRenderer.Get();
    // Material index 1 exists only when the renderer has at least two materials.
    if (r == nullptr || r->sharedMaterials.size() < 2) return;
    if (auto material = r->GetMaterial(1)) material->SetColor(color);
}

void DungeonButton::OnTriggerEnter(platform::physics::Collider& other) {
    if (isPressed || !other.CompareTag("Player")) return;
    if (auto* source = audioSource.Get();
        source != nullptr && !audioClips.empty() && audioClips[0] != nullptr)
        source->PlayOneShot(audioClips[0]);
    // The flicker has to end before the pressed colour is set, or its next step would paint over
    // it.
    tween.Kill();
    SetSecondColor(ColorAt(colors, 2));
    isPressed = true;
    if (!useDoorDispatcher) return;
    if (auto* dispatcher = _objectMissionDispatcher.Get()) dispatcher->SendObjectCollectedSignal();
    OpenDoorLater(_doorMissionDispatcher, GetWorld().Loop()).Forget();
}

void DungeonButton::DescribeFields(platform::engine::ComponentTypeBuilder<DungeonButton>& f) {
    f.Field("isPressed", &DungeonButton::isPressed)
        .Field("colors", &DungeonButton::colors)
        .Field("timeToFlicker", &DungeonButton::timeToFlicker)
        .Field("useDoorDispatcher", &DungeonButton::useDoorDispatcher);
}

}  // namespace ZQ::Scripts::Root::DungeonStuff
