/*
 * Puts the audio manager, the two audio libraries and the audio service into the container. The
 * caller provides the first three as existing objects, while the service and the button-sound use
 * case are bound by type.
 */
#include "Installers/SubInstallers/AudioInstaller.h"

#include "App/Services/Audio/AudioService.h"
#include "Domain/Services/PreLoader/IPreLoaderService.h"
#include "Domain/UseCases/Audio/PlayButtonAudioUseCase.h"
#include "Shared/InjectionReferences.h"

namespace Corvel::Root::Installers::SubInstallers {

using Domain::Services::PreLoader::IPreLoaderService;
using Refs = Shared::InjectionReferences;

void AudioInstaller::InstallBindings(platform::di::Container& c,
                                     App::Services::Audio::SFXAudioLibrary& sfxAudioLibrary,
                                     App::Services::Audio::MusicLibrary& musicLibrary,
                                     App::Services::Audio::AudioManager& audioManager) {
    c.BindInstance(audioManager);
    c.BindInstance(sfxAudioLibrary);
    c.BindInstance(musicLibrary);
    // One class answers for both playing audio and preloading, and the id marks this pair of
    // bindings as the audio service's.
    c.Bind<Domain::Services::Audio::IAudioService, IPreLoaderService>()
        .WithId(Refs::AudioService)
        .To<App::Services::Audio::AudioService>();
    // This binding has no id, unlike the service above.
    c.Bind<Domain::UseCases::Audio::IPlayButtonAudio>().To<Domain::UseCases::Audio::PlayButtonAudioUseCase>();
}

}  // namespace Corvel::Root::Installers::SubInstallers
