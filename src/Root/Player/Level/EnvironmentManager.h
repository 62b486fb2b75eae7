#pragma once

// Carries out the mission runner's door commands (relayed by the level hub's events), plays the
// door-denied and door-opening sounds and the level music. It is ready once the scene's active
// doors are known (collected once at start); commands, denials and sounds that arrive earlier
// wait, checking once a frame, and then run in their order.

#include <memory>
#include <vector>

#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/MissionSystem/ActionDeniedOpenDoor.h"
#include "Domain/Services/MissionSystem/ActionExecution.h"
#include "platform/audio/AudioSource.h"
#include "platform/di/Inject.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace ZQ::Scripts::Root::Player {

class LevelManager;
class DoorMissionDispatcher;

class EnvironmentManager final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<LevelManager> _levelManager;
    bool enviromentSystemReady = false;
    platform::engine::ObjectRef<platform::audio::AudioSource> _audioSource;
    // [0] door denied, [4] door opening (authored).
    std::vector<std::shared_ptr<platform::engine::AudioClipAsset>> audioFXs;
    Corvel::Domain::Services::Debug::IDebugService* _debugService = nullptr;
    std::vector<std::shared_ptr<platform::engine::AudioClipAsset>> audioBGMs;  // level music (authored)
    std::vector<platform::engine::ObjectRef<DoorMissionDispatcher>> doors;

    void Configure(Corvel::Domain::Services::Debug::IDebugService& debugService) {
        _debugService = &debugService;
    }
    void Start() override;
    void OnDisable() override;

    // Plays entry `index` of audioBGMs on the own source, looping; an index outside the list plays nothing.
    void PlayBGM(int index);
    void StopBGM();
    std::vector<DoorMissionDispatcher*> GetAllDoorsOnLevel() const;

    void EngageEnvironmentAction(const Corvel::Domain::Services::MissionSystem::ActionExecution& action);
    void DeniedOpenDoorAction(const Corvel::Domain::Services::MissionSystem::ActionDeniedOpenDoor& action);
    void AllowedOpenDoorAction();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<EnvironmentManager>& f);

private:
    void PlayFX(std::size_t index);
    bool _listening = false;
};

}  // namespace ZQ::Scripts::Root::Player

template <>
struct platform::di::Inject<ZQ::Scripts::Root::Player::EnvironmentManager> {
    using ConfigureArgs = platform::di::Args<Corvel::Domain::Services::Debug::IDebugService>;
};
