#pragma once

// The music track of a scene: plays `_name` when it is configured (a blank name plays nothing)
// and registers itself as the scene music that a music trigger returns to. The registration is
// process-wide and outlives its scene; it is cleared when this component goes.

#include <string>

#include "Domain/Services/Audio/IAudioService.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"

namespace Corvel::Root::Audio {

class SceneMusic final : public platform::engine::Behaviour {
public:
    std::string _name;  // authored: the track key

    static SceneMusic* SceneMusicHandler() { return _sceneMusicHandler; }

    void Configure(Domain::Services::Audio::IAudioService& audioService);
    void PlayMusic();
    void Return() { PlayMusic(); }
    void OnDestroy() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<SceneMusic>& f);

private:
    static inline SceneMusic* _sceneMusicHandler = nullptr;
    Domain::Services::Audio::IAudioService* _audioService = nullptr;
};

// Whether a track key names a track (not empty, not only white space).
bool IsTrackName(const std::string& name);

}  // namespace Corvel::Root::Audio

template <>
struct platform::di::Inject<Corvel::Root::Audio::SceneMusic> {
    using ConfigureArgs =
        platform::di::Args<platform::di::Id<Corvel::Domain::Services::Audio::IAudioService,
                                            Corvel::Shared::InjectionReferences::AudioService>>;
};
