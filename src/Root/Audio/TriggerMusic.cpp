/*
 * Switches the music when the player enters or leaves a trigger volume; entering uses this
 * component's own track, leaving goes through the static SceneMusic registration.
 */
#include "Root/Audio/TriggerMusic.h"

#include "Root/Audio/SceneMusic.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace Corvel::Root::Audio {

void TriggerMusic::PlayMusic() {
    if (_audioService != nullptr && IsTrackName(_name)) _audioService->PlayMusic(_name);
}

void TriggerMusic::OnTriggerEnter(platform::physics::Collider& other) {
    if (other.GetGameObject().CompareTag("Player")) PlayMusic();
}

void TriggerMusic::OnTriggerExit(platform::physics::Collider& other) {
    if (!other.GetGameObject().CompareTag("Player")) return;
    // Looked up at each exit and not cached, because the registered component can change or be
    // destroyed while the player is inside.
    if (SceneMusic* scene = SceneMusic::SceneMusicHandler()) scene->PlayMusic();
}

void TriggerMusic::DescribeFields(platform::engine::ComponentTypeBuilder<TriggerMusic>& f) {
    f.Field("_name", &TriggerMusic::_name);
}

}  // namespace Corvel::Root::Audio
