#pragma once

// Owns the audio sources that play: one music source and a small pool of sources per effect clip.

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace platform::audio {
class AudioSource;
}
namespace platform::engine {
class GameObject;
}  // namespace platform::engine

namespace Corvel::App::Services::Audio {

// Per sound-effect clip, a small pool of sources is handed out in turn, so an effect can overlap
// itself (a fourth overlapping play of a three-source pool takes over the oldest). Sources are made
// once per clip and reused; playing an effect allocates nothing once its pool exists. A scene
// component that lives with the application (put it on an object that survives scene loads).
// Loop thread only.
class AudioManager final : public platform::engine::Behaviour {
public:
    using Clip = std::shared_ptr<platform::engine::AudioClipAsset>;
    static constexpr int DEFAULT_FX_POOLSIZE = 3;

    // The sources of one clip, handed out round robin.
    class IndexedAudioSourceList {
    public:
        IndexedAudioSourceList(platform::engine::GameObject& host, const Clip& clip, int size);
        platform::audio::AudioSource& Next();
        platform::audio::AudioSource& Current();
        void Destroy();
        const std::vector<platform::engine::ObjectRef<platform::audio::AudioSource>>& Sources() const {
            return audioSourceList;
        }

    private:
        std::vector<platform::engine::ObjectRef<platform::audio::AudioSource>> audioSourceList;
        std::size_t index = 0;
    };

    // Authored in the scene.
    // Music plays at musicVolume x the volume asked; effects at fxVolume.
    float _musicVolume = 1.0f;
    float _fxVolume = 1.0f;
    Clip _musicClip;  // the track to start with; then the track last asked for

    // One live manager: the first to start becomes Instance; a later one hands its first track to the
    // instance (when it differs, an empty one included, the instance switches to it or stops the music)
    // and destroys its own object. Instance is cleared when its manager is destroyed.
    static AudioManager* Instance() { return _audioManager; }
    // The mute flags are process-wide (shared by every manager); this clears them and the instance.
    static void ResetForTests();
    static bool IsMusicMuted() { return _isMusicMuted; }
    static bool IsFXMuted() { return _isFXmuted; }

    void Start() override;
    void OnDestroy() override;

    void PlayMusic(const Clip& clip, float volume, float pitch, float pan, int priority);
    // true: muted.
    void SetMusicStatus(bool status);
    void SetFXStatus(bool status);
    void PauseMusic();
    void UnPauseMusic();
    void LoadFX(const Clip& clip, int poolSize);
    void PlayFX(const Clip& clip);
    void PlayFXLoop(const Clip& clip);
    // No clip: every pool.
    void StopFX(const Clip& clip);
    void ClearFx(const Clip& clip);

    // A source on `host` for `clip` (volume = the instance's fxVolume x volume).
    static platform::audio::AudioSource& CreateAudioSource(platform::engine::GameObject& host,
                                                           const Clip& clip, float volume, bool isMuted,
                                                           bool loop, bool playOnAwake);

    platform::audio::AudioSource* MusicSource() const;
    const IndexedAudioSourceList* Pool(const Clip& clip) const;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<AudioManager>& f);

private:
    platform::audio::AudioSource& Play(const Clip& clip, bool loop);

    static inline AudioManager* _audioManager = nullptr;
    static inline bool _isMusicMuted = false;
    static inline bool _isFXmuted = false;
    std::unique_ptr<std::unordered_map<const platform::engine::AudioClipAsset*, IndexedAudioSourceList>>
        _fxSourceDictionary;
    std::vector<Clip> _pooledClips;  // keeps the clips of the pools alive
    platform::engine::ObjectRef<platform::audio::AudioSource> _musicSource;
};

}  // namespace Corvel::App::Services::Audio
