/*
 * Offers one sound through two routes: callers of the interface use Play directly, while the
 * dispatcher calls PlayButtonAudio, which filters the signal and then calls Play itself.
 */
#pragma once

// The click sound of every interface button: a ClickUp signal on a button plays "ClickButton";
// other clicks are ignored. Subscribed for its whole life. Main thread only.

#include "Domain/Services/Audio/IAudioService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/UseCases/Audio/IPlayButtonAudio.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::Audio {

class PlayButtonAudioUseCase final : public IPlayButtonAudio {
public:
    // Serves both as the name handed to PlaySFX and as the text in the log line.
    static constexpr const char* ClickButton = "ClickButton";

    PlayButtonAudioUseCase(Services::Audio::IAudioService& audioService,
                           Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
                           Services::Debug::IDebugService& debugService);
    ~PlayButtonAudioUseCase() override;

    void Play() override { _audioService.PlaySFX(ClickButton); }
    // Takes the general ISignal because that is the dispatcher's handler shape; the concrete type
    // is checked inside.
    void PlayButtonAudio(const Services::EventDispatcher::ISignal& signal);

private:
    Services::Audio::IAudioService& _audioService;
    // Used again by the destructor to unsubscribe, so the dispatcher must outlive this object.
    Services::EventDispatcher::IEventDispatcherService& _eventDispatcherService;
    Services::Debug::IDebugService& _debugService;
};

}  // namespace Corvel::Domain::UseCases::Audio

// Lists the dependencies in constructor order; the audio service is picked by the AudioService id,
// the other two by type alone.
template <>
struct platform::di::Inject<Corvel::Domain::UseCases::Audio::PlayButtonAudioUseCase> {
    using Args = platform::di::Args<platform::di::Id<Corvel::Domain::Services::Audio::IAudioService,
                                                     Corvel::Shared::InjectionReferences::AudioService>,
                                    Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};
