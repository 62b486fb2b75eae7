/*
 * Plays music through one reused source and effects through per-clip pools, all made as components
 * on the manager's own object. Start elects the live manager and creates the pool map; until then
 * the effect calls return without doing anything. PlayFX and PlayFXLoop go through Play, which
 * builds a missing pool with LoadFX and takes the next source from it. Volume and mute are set
 * again at each play, so a source made earlier follows the current settings.
 */
#include "App/Services/Audio/AudioManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Assert.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Corvel::App::Services::Audio {

using platform::audio::AudioSource;

AudioManager::IndexedAudioSourceList::IndexedAudioSourceList(platform::engine::GameObject& host,
                                                             const Clip& clip, int size) {
    // A size of zero or less would give an empty pool, on which Next asserts; LoadFX replaces such
    // sizes with the default.
    for (int i = 0; i < size; ++i)
        audioSourceList.emplace_back(&CreateAudioSource(host, clip, 1.0f, false, false, false));
}

AudioSource& AudioManager::IndexedAudioSourceList::Next() {
    CORVEL_ASSERT(index < audioSourceList.size(), "a source taken from an empty or destroyed pool");
    AudioSource& source = *audioSourceList[index];
    // With three sources the index runs 0, 1, 2, 0. It moves on after the source is picked, so
    // Current gives the source that the following Next will hand out, not the one just returned.
    index = (index + 1) % audioSourceList.size();
    return source;
}

AudioSource& AudioManager::IndexedAudioSourceList::Current() {
    CORVEL_ASSERT(index < audioSourceList.size(), "a source taken from an empty or destroyed pool");
    return *audioSourceList[index];
}

void AudioManager::IndexedAudioSourceList::Destroy() {
    for (auto& source : audioSourceList)
        if (source) source->GetWorld().Destroy(*source);
    audioSourceList.clear();
    index = 0;
}

// Only the static state is reset; a manager that still exists is not destroyed and keeps its
// sources.
void AudioManager::ResetForTests() {
    _audioManager = nullptr;
    _isMusicMuted = false;
    _isFXmuted = false;
}

void AudioManager::Start() {
    if (_audioManager == nullptr) {
        // Set before the music starts, because CreateAudioSource reads the effect volume through
        // the instance.
        _audioManager = this;
        if (_musicClip) PlayMusic(_musicClip, 1.0f, 1.0f, 0.0f, 128);
        _fxSourceDictionary = std::make_unique<decltype(_fxSourceDictionary)::element_type>();
        return;
    }
    if (_audioManager != this) {
        // The same track in both managers plays on without a restart. An empty clip always goes
        // through, and PlayMusic then stops the current track.
        if (_musicClip != _audioManager->_musicClip || !_musicClip)
            _audioManager->PlayMusic(_musicClip, 1.0f, 1.0f, 0.0f, 128);
        GetWorld().Destroy(GetGameObject());
    }
}

void AudioManager::OnDestroy() {
    // A duplicate that destroys itself must not clear the pointer to the live manager.
    if (_audioManager == this) _audioManager = nullptr;
}

AudioSource& AudioManager::CreateAudioSource(platform::engine::GameObject& host, const Clip& clip,
                                             float volume, bool isMuted, bool loop, bool playOnAwake) {
    AudioSource& source = host.AddComponent<AudioSource>();
    const float fxVolume = _audioManager != nullptr ? _audioManager->_fxVolume : 1.0f;
    source.clip = clip;
    // An instance volume of 0.5 and a requested 0.8 give 0.4; with no instance the request is used
    // as it is.
    source.volume = fxVolume * volume;
    source.loop = loop;
    source.mute = isMuted;
    source.playOnAwake = playOnAwake;
    return source;
}

void AudioManager::PlayMusic(const Clip& clip, float volume, float pitch, float pan, int priority) {
    if (_musicSource) {
        _musicSource->Stop();
    } else {
        AudioSource& made =
            CreateAudioSource(GetGameObject(), clip, _musicVolume * volume, _isMusicMuted, true, false);
        _musicSource = platform::engine::ObjectRef<AudioSource>(&made);
    }
    _musicClip = clip;
    // An empty clip ends here: the old track has been stopped, and the source is kept for the next
    // call.
    if (!clip) return;
    AudioSource& source = *_musicSource;
    source.clip = clip;
    // Replaces the volume that CreateAudioSource scaled by the effect volume, so music depends on
    // _musicVolume alone.
    source.volume = _musicVolume * volume;
    source.mute = _isMusicMuted;
    source.pitch = pitch;
    source.panStereo = pan;
    source.priority = priority;
    source.Play();
}

void AudioManager::SetMusicStatus(bool status) {
    _isMusicMuted = status;
    if (_musicSource) _musicSource->mute = status;
}

void AudioManager::SetFXStatus(bool status) {
    // Stored even when there are no pools yet, since Play copies the flag to each source it
    // starts.
    _isFXmuted = status;
    if (!_fxSourceDictionary) return;
    for (auto& [clip, pool] : *_fxSourceDictionary)
        for (const auto& source : pool.Sources())
            if (source) source->mute = status;
}

void AudioManager::PauseMusic() {
    if (_musicSource) _musicSource->Pause();
}

void AudioManager::UnPauseMusic() {
    if (_musicSource) _musicSource->UnPause();
}

void AudioManager::LoadFX(const Clip& clip, int poolSize) {
    // An existing pool is kept as it is, so a second call with another poolSize does not resize
    // it.
    if (!_fxSourceDictionary || !clip || _fxSourceDictionary->contains(clip.get())) return;
    _fxSourceDictionary->emplace(
        clip.get(),
        IndexedAudioSourceList(GetGameObject(), clip, poolSize < 1 ? DEFAULT_FX_POOLSIZE : poolSize));
    // The map is keyed by raw address. Holding the clip here prevents that address from being
    // freed and reused by another clip while the pool exists.
    _pooledClips.push_back(clip);
}

// Both callers have checked that the clip and the map exist; this method relies on that.
AudioSource& AudioManager::Play(const Clip& clip, bool loop) {
    if (!_fxSourceDictionary->contains(clip.get())) LoadFX(clip, DEFAULT_FX_POOLSIZE);
    AudioSource& source = _fxSourceDictionary->at(clip.get()).Next();
    source.volume = _fxVolume;
    source.mute = _isFXmuted;
    if (loop) source.loop = true;
    source.Play();
    return source;
}

void AudioManager::PlayFX(const Clip& clip) {
    if (!clip || !_fxSourceDictionary) return;
    Play(clip, false);
}

void AudioManager::PlayFXLoop(const Clip& clip) {
    if (!clip || !_fxSourceDictionary) return;
    Play(clip, true);
}

void AudioManager::StopFX(const Clip& clip) {
    if (!_fxSourceDictionary) return;
    for (auto& [key, pool] : *_fxSourceDictionary) {
        if (clip && key != clip.get()) continue;
        for (const auto& source : pool.Sources())
            if (source) source->Stop();
    }
}

void AudioManager::ClearFx(const Clip& clip) {
    if (!_fxSourceDictionary) return;
    if (!clip) {
        for (auto& [key, pool] : *_fxSourceDictionary)
            pool.Destroy();
        _fxSourceDictionary->clear();
        _pooledClips.clear();
        return;
    }
    const auto it = _fxSourceDictionary->find(clip.get());
    if (it == _fxSourceDictionary->end()) return;
    // The sources are components of the host object, and erasing the entry would only drop the
    // references to them, so they are destroyed first.
    it->second.Destroy();
    _fxSourceDictionary->erase(it);
    std::erase(_pooledClips, clip);
}

AudioSource* AudioManager::MusicSource() const {
    return _musicSource ? &*_musicSource : nullptr;
}

const AudioManager::IndexedAudioSourceList* AudioManager::Pool(const Clip& clip) const {
    if (!_fxSourceDictionary || !clip) return nullptr;
    const auto it = _fxSourceDictionary->find(clip.get());
    return it == _fxSourceDictionary->end() ? nullptr : &it->second;
}

void AudioManager::DescribeFields(platform::engine::ComponentTypeBuilder<AudioManager>& f) {
    f.Field("_musicVolume", &AudioManager::_musicVolume).Field("_fxVolume", &AudioManager::_fxVolume);
}

}  // namespace Corvel::App::Services::Audio
