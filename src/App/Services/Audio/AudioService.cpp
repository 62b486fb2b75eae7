#include "App/Services/Audio/AudioService.h"

namespace Corvel::App::Services::Audio {

platform::async::Task<> AudioService::PreLoadData() {
    co_await _sfxAudioLibrary.LoadAssetsAsync(_assets);
    co_await _musicLibrary.LoadAssetsAsync(_assets);
    _sfxAudioLibrary.CreateMapper();
    _musicLibrary.CreateMapper();
}

AudioManager::Clip AudioService::SoundClip(const std::string& id) const {
    return _sfxAudioLibrary.GetClip(id);
}

void AudioService::PlaySFX(const std::string& id) {
    if (id.empty()) return;  // "no sound"
    const AudioManager::Clip clip = SoundClip(id);
    _audioManager.LoadFX(clip, 3);
    _audioManager.PlayFX(clip);
}

void AudioService::PlaySFXLoop(const std::string& id) {
    if (id.empty()) return;
    const AudioManager::Clip clip = SoundClip(id);
    _audioManager.LoadFX(clip, 3);
    _audioManager.PlayFXLoop(clip);
}

void AudioService::StopSFXLoop(const std::string&) {
    _audioManager.StopFX(nullptr);
}

void AudioService::PlayMusic(const std::string& id) {
    _audioManager.PlayMusic(_musicLibrary.GetClip(id), 1.0f, 1.0f, 0.0f, 128);
}

void AudioService::MuteSFX(bool status) {
    _localDataAccess.SetSoundSetting(status);
    _audioManager.SetFXStatus(!status);
}

void AudioService::MuteMusic(bool status) {
    _localDataAccess.SetMusicSetting(status);
    _audioManager.SetMusicStatus(!status);
}

void AudioService::SetDefaults() {
    bool music = true;
    bool sound = true;
    _localDataAccess.GetMusicSetting(music);
    _localDataAccess.GetSoundSetting(sound);
    _audioManager.SetMusicStatus(!music);
    _audioManager.SetFXStatus(!sound);
}

}  // namespace Corvel::App::Services::Audio
