/*
 * Plays a scene's track on configuration and keeps one static pointer to the component configured
 * last, through which other code can start that track again.
 */
#include "Root/Audio/SceneMusic.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/ComponentFields.h"

namespace Corvel::Root::Audio {

// The unsigned char parameter matters: std::isspace is undefined for negative values, which a
// plain char can hold.
bool IsTrackName(const std::string& name) {
    return std::any_of(name.begin(), name.end(), [](unsigned char c) { return !std::isspace(c); });
}

void SceneMusic::Configure(Domain::Services::Audio::IAudioService& audioService) {
    // Must be stored before PlayMusic, which does nothing without a service.
    _audioService = &audioService;
    _sceneMusicHandler = this;
    PlayMusic();
}

void SceneMusic::PlayMusic() {
    if (_audioService != nullptr && IsTrackName(_name)) _audioService->PlayMusic(_name);
}

void SceneMusic::OnDestroy() {
    // A stale registration would point at a destroyed component.
    if (_sceneMusicHandler == this) _sceneMusicHandler = nullptr;
}

void SceneMusic::DescribeFields(platform::engine::ComponentTypeBuilder<SceneMusic>& f) {
    f.Field("_name", &SceneMusic::_name);
}

}  // namespace Corvel::Root::Audio
