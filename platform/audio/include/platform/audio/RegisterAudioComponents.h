#pragma once

// Registers "AudioSource" (fields volume, pitch, panStereo, priority, loop, mute, playOnAwake;
// the clip is given in code, from a loaded asset) and "AudioListener" with a component registry.
// Call once per registry.

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::audio {

void RegisterAudioComponents(engine::ComponentRegistry& registry);

}  // namespace platform::audio
