#pragma once

// How the game makes sound (see IAudioService), over the audio manager and the two clip
// libraries, and the player's two audio switches, stored through the local data access. Bound
// under InjectionReferences::AudioService as IAudioService and IPreLoaderService.
//
// Preload: every sound-effect clip is loaded (all at once), then every track, then the two tables
// are built; a clip that fails to load, or two clips with one name, fail the preload. Playing
// before the preload has completed raises, as an unknown key does (KeyNotFoundException).
// Effects get a pool of 3 sources on first play; StopSFXLoop stops every effect source whatever
// the key. Main thread only.

#include "App/Services/Audio/AudioManager.h"
#include "App/Services/Audio/MusicLibrary.h"
#include "App/Services/Audio/SFXAudioLibrary.h"
#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/Services/Audio/IAudioService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/PreLoader/IPreLoaderService.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Audio {

class AudioService final : public Domain::Services::Audio::IAudioService,
                           public Domain::Services::PreLoader::IPreLoaderService {
public:
    AudioService(SFXAudioLibrary& sfxAudioLibrary, Domain::DataAccess::ILocalDataAccess& localDataAccess,
                 MusicLibrary& musicLibrary, AudioManager& audioManager,
                 Domain::Services::Debug::IDebugService& debugService, platform::engine::AssetSystem& assets)
        : _sfxAudioLibrary(sfxAudioLibrary),
          _localDataAccess(localDataAccess),
          _musicLibrary(musicLibrary),
          _audioManager(audioManager),
          _debugService(debugService),
          _assets(assets) {}

    platform::async::Task<> PreLoadData() override;

    void PlaySFX(const std::string& id) override;
    void PlaySFXLoop(const std::string& id) override;
    void StopSFXLoop(const std::string& id) override;
    void PlayMusic(const std::string& id) override;
    void MuteSFX(bool status) override;
    void MuteMusic(bool status) override;
    void GetSFXStatus(bool& status) override { _localDataAccess.GetSoundSetting(status); }
    void GetMusicStatus(bool& status) override { _localDataAccess.GetMusicSetting(status); }
    void SetDefaults() override;

private:
    AudioManager::Clip SoundClip(const std::string& id) const;

    SFXAudioLibrary& _sfxAudioLibrary;
    Domain::DataAccess::ILocalDataAccess& _localDataAccess;
    MusicLibrary& _musicLibrary;
    AudioManager& _audioManager;
    [[maybe_unused]] Domain::Services::Debug::IDebugService& _debugService;
    platform::engine::AssetSystem& _assets;
};

}  // namespace Corvel::App::Services::Audio

template <>
struct platform::di::Inject<Corvel::App::Services::Audio::AudioService> {
    using Args = platform::di::Args<Corvel::App::Services::Audio::SFXAudioLibrary,
                                    Corvel::Domain::DataAccess::ILocalDataAccess,
                                    Corvel::App::Services::Audio::MusicLibrary, Corvel::App::Services::Audio::AudioManager,
                                    Corvel::Domain::Services::Debug::IDebugService, platform::engine::AssetSystem>;
};
