/*
 * Drives one audio source from a list of clips. Start looks the source up before it asks for the
 * first clip, because PlayBGM returns silently while no source is known.
 */
#include "Root/DungeonStuff/BGMManager.h"

#include <string>

#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::DungeonStuff {

void BGMManager::Start() {
    audioSource = GetComponent<platform::audio::AudioSource>();
    if (!bgmClips.empty()) PlayBGM(0);
}

void BGMManager::PlayBGM(int index) {
    auto* source = audioSource.Get();
    if (source == nullptr) return;
    // Negative values are rejected before the cast to an unsigned index; with three clips, 0 to 2
    // pass and 3 is logged.
    if (index < 0 || index >= static_cast<int>(bgmClips.size())) {
        Log().LogWarning("BGMManager: no music clip " + std::to_string(index));
        return;
    }
    source->Stop();
    source->clip = bgmClips[static_cast<std::size_t>(index)];
    source->Play();
}

void BGMManager::DescribeFields(platform::engine::ComponentTypeBuilder<BGMManager>& f) {
    f.Method("PlayBGM", &BGMManager::PlayBGM);
}

}  // namespace ZQ::Scripts::Root::DungeonStuff
