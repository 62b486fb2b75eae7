/*
 * Start looks up the level hub, a sound source and the doors, and on a mission-driven level
 * registers three handlers with the hub's events. Each handler only starts a routine, and the
 * routine does the work once `enviromentSystemReady` is set. Music and effects go through the same
 * source, the music as its looping clip and the effects as one-shots. OnDisable takes the handlers
 * off the hub again.
 */
#include "Root/Player/Level/EnvironmentManager.h"

#include <string>

#include "Root/Audio/AudioClipFieldCodec.h"
#include "Root/Player/Level/LevelManager.h"
#include "Root/Player/Missions/DoorMissionDispatcher.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

namespace ms = Corvel::Domain::Services::MissionSystem;

void EnvironmentManager::Start() {
    _levelManager = platform::engine::ObjectRef<LevelManager>(FindObjectOfType<LevelManager>());
    // A source assigned beforehand is kept. Otherwise the one on this object is used, and since
    // there may be none, PlayBGM, StopBGM and PlayFX each test it.
    if (!_audioSource)
        _audioSource = platform::engine::ObjectRef<platform::audio::AudioSource>(
            GetGameObject().GetComponent<platform::audio::AudioSource>());
    if (LevelManager* hub = _levelManager.Get(); hub != nullptr && hub->isUsingMissionManager) {
        hub->environmentActionEvent.Add(this, &EnvironmentManager::EngageEnvironmentAction);
        hub->actionDeniedOpenDoorEvent.Add(this, &EnvironmentManager::DeniedOpenDoorAction);
        hub->actionAllowedOpenDoorEvent.Add(this, &EnvironmentManager::AllowedOpenDoorAction);
        // Tells OnDisable that there are handlers to remove; without missions none were added.
        _listening = true;
    }
    for (DoorMissionDispatcher* door : GetAllDoorsOnLevel())
        doors.emplace_back(door);
    StartRoutine([this]() -> platform::async::Task<> {
        // An empty door list keeps the flag false, and the handlers' routines keep waiting with
        // it.
        co_await platform::async::WaitUntil([this] { return !doors.empty(); });
        enviromentSystemReady = true;
    });
}

void EnvironmentManager::OnDisable() {
    if (!_listening) return;
    // The hub may be gone before this object is, so it is reached through the reference and tested
    // again.
    if (LevelManager* hub = _levelManager.Get()) {
        hub->environmentActionEvent.Remove(this, &EnvironmentManager::EngageEnvironmentAction);
        hub->actionDeniedOpenDoorEvent.Remove(this, &EnvironmentManager::DeniedOpenDoorAction);
        hub->actionAllowedOpenDoorEvent.Remove(this, &EnvironmentManager::AllowedOpenDoorAction);
    }
    _listening = false;
}

std::vector<DoorMissionDispatcher*> EnvironmentManager::GetAllDoorsOnLevel() const {
    return FindObjectsOfType<DoorMissionDispatcher>();
}

void EnvironmentManager::PlayBGM(int index) {
    auto* source = _audioSource.Get();
    // With two tracks, 0 and 1 play; -1, 2 or a missing source leave whatever is playing
    // untouched.
    if (source == nullptr || index < 0 || static_cast<std::size_t>(index) >= audioBGMs.size()) return;
    source->clip = audioBGMs[static_cast<std::size_t>(index)];
    source->loop = true;
    source->Play();
}

void EnvironmentManager::StopBGM() {
    if (auto* source = _audioSource.Get()) source->Stop();
}

void EnvironmentManager::PlayFX(std::size_t index) {
    auto* source = _audioSource.Get();
    // An unfilled slot counts as no sound, so the list may have gaps without shifting the fixed
    // indices used below.
    if (source == nullptr || index >= audioFXs.size() || !audioFXs[index]) return;
    source->PlayOneShot(audioFXs[index]);
}

void EnvironmentManager::EngageEnvironmentAction(const ms::ActionExecution& action) {
    // The action is captured by value, because the routine can resume frames after the event's
    // reference has stopped being valid.
    StartRoutine([this, action]() -> platform::async::Task<> {
        co_await platform::async::WaitUntil([this] { return enviromentSystemReady; });
        const bool open = action.GetStatus();
        if (_debugService != nullptr)
            _debugService->Log("Door Action: Door ID:" + std::to_string(action.ID) +
                               " - Open:" + (open ? "True" : "False"));
        // The loop does not stop at the first match: doors that share an ID all react. A door
        // destroyed since Start yields null and is passed over.
        for (const auto& entry : doors)
            if (DoorMissionDispatcher* door = entry.Get(); door != nullptr && door->doorID == action.ID)
                door->Action(open);
    });
}

void EnvironmentManager::DeniedOpenDoorAction(const ms::ActionDeniedOpenDoor& action) {
    StartRoutine([this, action]() -> platform::async::Task<> {
        co_await platform::async::WaitUntil([this] { return enviromentSystemReady; });
        if (_debugService != nullptr) _debugService->Log("Denied Open Door: " + std::to_string(action.ID));
        if (LevelManager* hub = _levelManager.Get())
            hub->missionTextLogEvent.Raise("You need a key to open this door");
        PlayFX(0);
    });
}

void EnvironmentManager::AllowedOpenDoorAction() {
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::WaitUntil([this] { return enviromentSystemReady; });
        PlayFX(4);
    });
}

void EnvironmentManager::DescribeFields(platform::engine::ComponentTypeBuilder<EnvironmentManager>& f) {
    f.Field("_audioSource", &EnvironmentManager::_audioSource)
        .Field("audioFXs", &EnvironmentManager::audioFXs)
        .Field("audioBGMs", &EnvironmentManager::audioBGMs)
        .Method("PlayBGM", &EnvironmentManager::PlayBGM)
        .Method("StopBGM", &EnvironmentManager::StopBGM);
}

}  // namespace ZQ::Scripts::Root::Player
