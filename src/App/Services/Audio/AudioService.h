#pragma once

// How the game makes sound (see IAudioService), over the audio manager and the two clip
// libraries, and the player's two audio switches, stored through the local data access.

#include <set>
#include <string>

#include "App/Services/Audio/AudioManager.h"
#include "App/Services/Audio/MusicLibrary.h"
#include "App/Services/Audio/SFXAudioLibrary.h"
#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/Services/Audio/IAudioService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/PreLoader/IPreLoaderService.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Audio {

// Bound under InjectionReferences::AudioService as IAudioService and IPreLoaderService. A key that
// names no clip of its library (or any key before the preload has completed) plays nothing and is
// reported once per key through the log service's LogError; the caller goes on, whatever asked for
// the sound. Main thread only.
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

    // Every sound-effect clip is loaded (all at once), then every track, then the two tables are built;
    // a clip that fails to load, or two clips with one name, fail the preload.
    platform::async::Task<> PreLoadData() override;

    // Effects get a pool of 3 sources on first play. An empty effect key is "no sound" and is not
    // reported.
    void PlaySFX(const std::string& id) override;
    void PlaySFXLoop(const std::string& id) override;
    // Stops every effect source whatever the key.
    void StopSFXLoop(const std::string& id) override;
    void PlayMusic(const std::string& id) override;
    void MuteSFX(bool status) override;
    void MuteMusic(bool status) override;
    void GetSFXStatus(bool& status) override { _localDataAccess.GetSoundSetting(status); }
    void GetMusicStatus(bool& status) override { _localDataAccess.GetMusicSetting(status); }
    void SetDefaults() override;

private:
    // Whether the library has the key (an unknown one is reported); `clip` is its clip, none when
    // the asset under the key is not a clip.
    template <class Library>
    bool Find(const Library& library, const std::string& id, AudioManager::Clip& clip);

    SFXAudioLibrary& _sfxAudioLibrary;
    Domain::DataAccess::ILocalDataAccess& _localDataAccess;
    MusicLibrary& _musicLibrary;
    AudioManager& _audioManager;
    Domain::Services::Debug::IDebugService& _debugService;
    platform::engine::AssetSystem& _assets;
    std::set<std::string> _reportedKeys;  // unknown keys already reported
};

}  // namespace Corvel::App::Services::Audio

template <>
struct platform::di::Inject<Corvel::App::Services::Audio::AudioService> {
    using Args = platform::di::Args<
        Corvel::App::Services::Audio::SFXAudioLibrary, Corvel::Domain::DataAccess::ILocalDataAccess,
        Corvel::App::Services::Audio::MusicLibrary, Corvel::App::Services::Audio::AudioManager,
        Corvel::Domain::Services::Debug::IDebugService, platform::engine::AssetSystem>;
};
