/*
 * Listens for ClickUp from construction to destruction and turns clicks on buttons into a logged
 * call of Play.
 */
#include "Domain/UseCases/Audio/PlayButtonAudioUseCase.h"

#include <string>

#include "Domain/Services/Input/ClickUp.h"
#include "Shared/Helpers.h"

namespace Corvel::Domain::UseCases::Audio {

using Services::EventDispatcher::SignalDelegate;

PlayButtonAudioUseCase::PlayButtonAudioUseCase(
    Services::Audio::IAudioService& audioService,
    Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
    Services::Debug::IDebugService& debugService)
    : _audioService(audioService),
      _eventDispatcherService(eventDispatcherService),
      _debugService(debugService) {
    _eventDispatcherService.Subscribe<Services::Input::ClickUp>(
        SignalDelegate(this, &PlayButtonAudioUseCase::PlayButtonAudio));
}

PlayButtonAudioUseCase::~PlayButtonAudioUseCase() {
    _eventDispatcherService.Unsubscribe<Services::Input::ClickUp>(
        SignalDelegate(this, &PlayButtonAudioUseCase::PlayButtonAudio));
}

void PlayButtonAudioUseCase::PlayButtonAudio(const Services::EventDispatcher::ISignal& signal) {
    const auto* click = dynamic_cast<const Services::Input::ClickUp*>(&signal);
    // The pointer form of dynamic_cast yields null for any other signal type instead of throwing,
    // so the null test must come before IsButton is read.
    if (click == nullptr || !click->IsButton) return;
    _debugService.Log(
        Shared::Helpers::Green(std::string("PlayButtonAudioUseCase.PlayButtonAudio: ") + ClickButton));
    // Goes through Play, so a click signal and a direct caller of IPlayButtonAudio get the same
    // sound.
    Play();
}

}  // namespace Corvel::Domain::UseCases::Audio
