/*
 * Plays sounds by name: Find turns an id into a clip from one of the two libraries, and the audio
 * manager plays it. The on/off settings go both to local storage and to the manager, and
 * SetDefaults applies the stored ones.
 */
#include "App/Services/Audio/AudioService.h"

#include "Shared/Exceptions.h"

namespace Corvel::App::Services::Audio {

platform::async::Task<> AudioService::PreLoadData() {
    co_await _sfxAudioLibrary.LoadAssetsAsync(_assets);
    co_await _musicLibrary.LoadAssetsAsync(_assets);
    // Mappers are built after both loads, so an exception from either load leaves this step
    // undone.
    _sfxAudioLibrary.CreateMapper();
    _musicLibrary.CreateMapper();
}

template <class Library>
bool AudioService::Find(const Library& library, const std::string& id, AudioManager::Clip& clip) {
    try {
        clip = library.GetClip(id);
        return true;
    } catch (const Shared::KeyNotFoundException&) {
        // A name mistyped in a scene or a table would otherwise stop whatever asked for the sound.
        if (_reportedKeys.insert(id).second)
            _debugService.LogError("No sound is named \"" + id + "\": nothing is played");
        return false;
    }
}

void AudioService::PlaySFX(const std::string& id) {
    if (id.empty()) return;  // "no sound"
    AudioManager::Clip clip;
    if (!Find(_sfxAudioLibrary, id, clip)) return;
    // Does nothing when the clip already has its pool.
    _audioManager.LoadFX(clip, 3);
    _audioManager.PlayFX(clip);
}

void AudioService::PlaySFXLoop(const std::string& id) {
    if (id.empty()) return;
    AudioManager::Clip clip;
    if (!Find(_sfxAudioLibrary, id, clip)) return;
    _audioManager.LoadFX(clip, 3);
    _audioManager.PlayFXLoop(clip);
}

void AudioService::StopSFXLoop(const std::string&) {
    _audioManager.StopFX(nullptr);
}

void AudioService::PlayMusic(const std::string& id) {
    AudioManager::Clip clip;
    if (!Find(_musicLibrary, id, clip)) return;
    _audioManager.PlayMusic(clip, 1.0f, 1.0f, 0.0f, 128);
}

void AudioService::MuteSFX(bool status) {
    _localDataAccess.SetSoundSetting(status);
    // Here true means sound on, while the manager's flag means muted, hence the negation.
    _audioManager.SetFXStatus(!status);
}

void AudioService::MuteMusic(bool status) {
    _localDataAccess.SetMusicSetting(status);
    _audioManager.SetMusicStatus(!status);
}

void AudioService::SetDefaults() {
    // Both start as on, which stands if the getter leaves its argument untouched.
    bool music = true;
    bool sound = true;
    _localDataAccess.GetMusicSetting(music);
    _localDataAccess.GetSoundSetting(sound);
    _audioManager.SetMusicStatus(!music);
    _audioManager.SetFXStatus(!sound);
}

}  // namespace Corvel::App::Services::Audio
