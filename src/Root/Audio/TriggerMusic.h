#pragma once

// A music track for a trigger volume: the player (an object tagged "Player") entering it plays
// `_name` (a blank name plays nothing); leaving it starts the registered scene music again from
// its beginning (nothing when the scene has none). Other objects are ignored.

#include <string>

#include "Domain/Services/Audio/IAudioService.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/physics/TriggerReceiver.h"

namespace Corvel::Root::Audio {

class TriggerMusic final : public platform::engine::Behaviour, public platform::physics::ITriggerReceiver {
public:
    std::string _name;  // authored: the track key

    void Configure(Domain::Services::Audio::IAudioService& audioService) { _audioService = &audioService; }
    void PlayMusic();
    void OnTriggerEnter(platform::physics::Collider& other) override;
    void OnTriggerExit(platform::physics::Collider& other) override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<TriggerMusic>& f);

private:
    Domain::Services::Audio::IAudioService* _audioService = nullptr;
};

}  // namespace Corvel::Root::Audio

template <>
struct platform::di::Inject<Corvel::Root::Audio::TriggerMusic> {
    using ConfigureArgs =
        platform::di::Args<platform::di::Id<Corvel::Domain::Services::Audio::IAudioService,
                                            Corvel::Shared::InjectionReferences::AudioService>>;
};
