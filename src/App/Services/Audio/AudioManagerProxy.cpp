/*
 * Loads the authored clips once at start and plays them by position. Start fills _loaded in the
 * order of clips and asks the live manager for a pool of three for each; PlayClip then only looks
 * up the index.
 */
#include "App/Services/Audio/AudioManagerProxy.h"

#include <exception>

#include "App/Services/Audio/AudioManager.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/World.h"

namespace Corvel::App::Services::Audio {

void AudioManagerProxy::Start() {
    _loaded.clear();
    for (const auto& reference : clips) {
        std::shared_ptr<platform::engine::AudioClipAsset> clip;
        try {
            clip = GetWorld().Assets().LoadAssetNow<platform::engine::AudioClipAsset>(reference.address);
        } catch (const std::exception& e) {
            GetWorld().Log().LogError("AudioManagerProxy on '" + GetGameObject().Name() + "': " + e.what());
        }
        // A failed load still adds an empty entry, so positions keep matching: if the second of
        // three clips fails, id 2 still plays the third.
        _loaded.push_back(clip);
        if (clip && AudioManager::Instance() != nullptr) AudioManager::Instance()->LoadFX(clip, 3);
    }
}

void AudioManagerProxy::PlayClip(int id) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (id < 0 || static_cast<std::size_t>(id) >= _loaded.size() || !_loaded[id]) return;
    if (AudioManager* manager = AudioManager::Instance()) manager->PlayFX(_loaded[id]);
}

void AudioManagerProxy::DescribeFields(platform::engine::ComponentTypeBuilder<AudioManagerProxy>& f) {
    f.Field("clips", &AudioManagerProxy::clips).Method("PlayClip", &AudioManagerProxy::PlayClip);
}

}  // namespace Corvel::App::Services::Audio
