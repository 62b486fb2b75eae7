/*
 * Turns the level hub's mission events into text, pop-up and icon changes on the mission panel.
 * OnEnable blanks the panel, subscribes after a short delay and then tells the hub it is ready;
 * OnDisable takes the handlers off again, with `_listening` recording whether they are on. The
 * text handlers return at once and leave a routine behind to hide what was shown, some of them
 * after a lead-in wait. Those routines never check each other, and their lengths all scale with
 * `timeToDisplay`.
 */
#include "Root/Player/Missions/MissionVisualFeedback.h"

#include <exception>

#include "Domain/Services/MissionSystem/MissionData.h"
#include "Domain/Services/MissionSystem/MissionStep.h"
#include "Root/Player/Level/LevelManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

namespace ms = Corvel::Domain::Services::MissionSystem;

void MissionVisualFeedback::Show(const platform::engine::ObjectRef<platform::ui::Text>& text, bool visible) {
    // Switches the text's whole game object, so whatever else sits on that object appears and
    // disappears with it. An unset reference is skipped, which lets callers pass optional texts.
    if (auto* t = text.Get()) t->GetGameObject().SetActive(visible);
}

void MissionVisualFeedback::SetText(const platform::engine::ObjectRef<platform::ui::Text>& text,
                                    const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

void MissionVisualFeedback::OnEnable() {
    _levelManager = platform::engine::ObjectRef<LevelManager>(FindObjectOfType<LevelManager>());
    Show(missionStateText, false);
    Show(missionStepText, false);
    Show(missionStepAloneText, false);
    Show(missionCompletedText, false);
    if (auto* key = missionKeyImage.Get()) key->SetActive(false);
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::Delay(100);
        // The hub is resolved again after the wait because it may be gone by then. `_listening`
        // keeps handlers that are already on from being added a second time.
        if (LevelManager* hub = _levelManager.Get();
            hub != nullptr && hub->isUsingMissionManager && !_listening) {
            hub->missionVisualFeedbackEvent.Add(this, &MissionVisualFeedback::OnMissionStateChanged);
            hub->missionKeyEvent.Add(this, &MissionVisualFeedback::OnMissionKeyEvent);
            hub->missionTextLogEvent.Add(this, &MissionVisualFeedback::OnMissionTextLogEvent);
            _listening = true;
        }
        co_await platform::async::Delay(100);
        // Raised 100 ms after the handlers went on, so a sender that waits for the flag finds them
        // in place. It is also raised when the hub does not use the mission manager and nothing
        // was subscribed.
        if (LevelManager* hub = _levelManager.Get()) hub->isMissionUIReady = true;
    });
}

void MissionVisualFeedback::OnDisable() {
    if (!_listening) return;
    if (LevelManager* hub = _levelManager.Get()) {
        hub->missionVisualFeedbackEvent.Remove(this, &MissionVisualFeedback::OnMissionStateChanged);
        hub->missionKeyEvent.Remove(this, &MissionVisualFeedback::OnMissionKeyEvent);
        hub->missionTextLogEvent.Remove(this, &MissionVisualFeedback::OnMissionTextLogEvent);
    }
    // Cleared even when the hub no longer exists, so that the next OnEnable can subscribe to a new
    // one.
    _listening = false;
}

// `source` tells which type the signal has: 0 for MissionData, 1 for MissionStep. Other values,
// and signals whose type does not match, are dropped without touching the panel.
void MissionVisualFeedback::OnMissionStateChanged(
    const Corvel::Domain::Services::EventDispatcher::ISignal& signal, int source) {
    if (source == 0) {
        const auto* data = dynamic_cast<const ms::MissionData*>(&signal);
        // Name and description appear only while the path target is still the first one; later
        // targets leave the panel as it is.
        if (data == nullptr || missionIndex != 0) return;
        SetText(missionStateText, data->Name);
        SetText(missionStepText, data->Description);
        Show(missionStateText, true);
        Show(missionStepText, true);
        StartRoutine([this]() -> platform::async::Task<> {
            // With the default 5 s this is 5 x 550 = 2750 ms on screen.
            co_await platform::async::Delay(Wait(550));
            Show(missionStateText, false);
            Show(missionStepText, false);
        });
        return;
    }
    if (source != 1) return;
    const auto* step = dynamic_cast<const ms::MissionStep*>(&signal);
    if (step == nullptr) return;
    // Copied because the routine below reads it after this handler has returned, when the signal
    // may no longer exist.
    const std::string description = step->Description;
    // Completion is recognised by this exact, case-sensitive phrase inside the step's text, so
    // rewording the mission data would send it down the ordinary step path.
    if (description.find("Mission Completed") != std::string::npos) {
        SetText(missionCompletedText, description);
        Show(missionCompletedText, true);
        if (auto* popUp = weaponPopUp.Get()) popUp->SetActive(true);
        StartRoutine([this]() -> platform::async::Task<> {
            co_await platform::async::Delay(Wait(500));
            Show(missionCompletedText, false);
            if (auto* popUp = weaponPopUp.Get()) popUp->SetActive(false);
        });
        return;
    }
    StartRoutine([this, description]() -> platform::async::Task<> {
        // With 5 s the step text waits 2500 ms, then stays 2750 ms, and so is gone 5250 ms after
        // the signal. The text is written after the lead-in so that a message still showing is not
        // overwritten early.
        co_await platform::async::Delay(Wait(500));
        SetText(missionStepAloneText, description);
        Show(missionStepAloneText, true);
        co_await platform::async::Delay(Wait(550));
        Show(missionStepAloneText, false);
    });
}

void MissionVisualFeedback::PlayMessageSound() {
    LevelManager* hub = _levelManager.Get();
    if (hub == nullptr || hub->_audioService == nullptr) return;
    // The caller plays the sound between showing and hiding its text; an exception leaving here
    // would end that routine before the hide.
    try {
        hub->_audioService->PlaySFX("MissionCompleted");
    } catch (const std::exception& error) {
        // The message stays readable and goes away on time without its sound.
        GetWorld().Log().LogWarning(std::string("Mission message sound: ") + error.what());
    }
}

void MissionVisualFeedback::OnMissionTextLogEvent(const std::string& message) {
    if (message.find("Mission Completed") != std::string::npos) {
        // Without a completion text the weapon pop-up stays closed too, whereas a completed step
        // opens it regardless.
        if (!missionCompletedText) return;
        SetText(missionCompletedText, message);
        Show(missionCompletedText, true);
        if (auto* popUp = weaponPopUp.Get()) popUp->SetActive(true);
        StartRoutine([this]() -> platform::async::Task<> {
            // 10 s at the default setting, four times as long as the panel of a completed step.
            co_await platform::async::Delay(Wait(2000));
            Show(missionCompletedText, false);
            if (auto* popUp = weaponPopUp.Get()) popUp->SetActive(false);
        });
        return;
    }
    StartRoutine([this, message]() -> platform::async::Task<> {
        // At the default setting the message appears after 2.5 s, together with its sound, and is
        // hidden 5 s later.
        co_await platform::async::Delay(Wait(500));
        SetText(missionStepAloneText, message);
        Show(missionStepAloneText, true);
        PlayMessageSound();
        co_await platform::async::Delay(Wait(1000));
        Show(missionStepAloneText, false);
    });
}

void MissionVisualFeedback::OnMissionKeyEvent(bool value) {
    if (auto* key = missionKeyImage.Get()) key->SetActive(value);
}

void MissionVisualFeedback::ShowCurrentMission() {
    // Writes no text of its own: it brings back whatever the last step or message left there, for
    // 5 s at the default setting.
    Show(missionStepAloneText, true);
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::Delay(Wait(1000));
        Show(missionStepAloneText, false);
    });
}

void MissionVisualFeedback::DescribeFields(platform::engine::ComponentTypeBuilder<MissionVisualFeedback>& f) {
    // `missionIndex` and `_levelManager` are left out because they are filled in at run time.
    f.Field("missionStateText", &MissionVisualFeedback::missionStateText)
        .Field("missionStepText", &MissionVisualFeedback::missionStepText)
        .Field("missionStepAloneText", &MissionVisualFeedback::missionStepAloneText)
        .Field("missionCompletedText", &MissionVisualFeedback::missionCompletedText)
        .Field("weaponPopUp", &MissionVisualFeedback::weaponPopUp)
        .Field("missionKeyImage", &MissionVisualFeedback::missionKeyImage)
        .Field("timeToDisplay", &MissionVisualFeedback::timeToDisplay)
        .Method("ShowCurrentMission", &MissionVisualFeedback::ShowCurrentMission);
}

}  // namespace ZQ::Scripts::Root::Player
