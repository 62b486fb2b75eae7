/*
 * Binds the two audio components to their registry names, with member pointers giving access to
 * AudioSource's settings and controls.
 */
#include "platform/audio/RegisterAudioComponents.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ComponentFields.h"

namespace platform::audio {

void RegisterAudioComponents(engine::ComponentRegistry& registry) {
    // The strings are independent of the C++ names, so renaming a member does not change its
    // registered name. PlayOneShot is not registered and is reached from code only.
    registry.Register<AudioSource>("AudioSource")
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("panStereo", &AudioSource::panStereo)
        .Field("priority", &AudioSource::priority)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
    registry.Register<AudioListener>("AudioListener");
}

}  // namespace platform::audio
