#pragma once

// The audio manager of the application's object, the two clip libraries, the audio service under
// AudioService (also a preload) and the button click sound.

#include "App/Services/Audio/AudioManager.h"
#include "App/Services/Audio/MusicLibrary.h"
#include "App/Services/Audio/SFXAudioLibrary.h"
#include "platform/di/Container.h"

namespace Corvel::Root::Installers::SubInstallers {

struct AudioInstaller {
    AudioInstaller() = delete;
    static void InstallBindings(platform::di::Container& c,
                                App::Services::Audio::SFXAudioLibrary& sfxAudioLibrary,
                                App::Services::Audio::MusicLibrary& musicLibrary,
                                App::Services::Audio::AudioManager& audioManager);
};

}  // namespace Corvel::Root::Installers::SubInstallers
