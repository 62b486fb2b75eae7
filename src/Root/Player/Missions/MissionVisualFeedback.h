#pragma once

// Puts the mission runner's progress on screen: the mission's name and description, each step's
// text, the completion panel with the weapon offer, messages such as a locked door, and the key
// icon.

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"

namespace ZQ::Scripts::Root::Player {

class LevelManager;

// It takes its input from the level hub's events. Texts show and hide on independent timers; the
// texts are shared, so an earlier sequence's hide can hide what a later one showed. A sound that
// fails to play never keeps a text on screen.
class MissionVisualFeedback final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<platform::ui::Text> missionStateText;
    platform::engine::ObjectRef<platform::ui::Text> missionStepText;
    platform::engine::ObjectRef<platform::ui::Text> missionStepAloneText;
    platform::engine::ObjectRef<platform::ui::Text> missionCompletedText;  // may be absent
    platform::engine::ObjectRef<platform::engine::GameObject> weaponPopUp;
    platform::engine::ObjectRef<platform::engine::GameObject> missionKeyImage;
    platform::engine::ObjectRef<LevelManager> _levelManager;
    float timeToDisplay = 5.0f;  // seconds, cut to whole seconds
    int missionIndex = 0;        // the current path target, written by the goal display

    // Tells the hub when it is ready to receive mission texts (200 ms after it is enabled).
    void OnEnable() override;
    void OnDisable() override;

    void OnMissionStateChanged(const Corvel::Domain::Services::EventDispatcher::ISignal& signal, int source);
    void OnMissionTextLogEvent(const std::string& message);
    void OnMissionKeyEvent(bool value);
    void ShowCurrentMission();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MissionVisualFeedback>& f);

private:
    // Every wait is W x a factor in milliseconds of real time, where W is `timeToDisplay` cut toward zero
    // to whole seconds.
    int Wait(int factor) const { return static_cast<int>(timeToDisplay) * factor; }
    static void Show(const platform::engine::ObjectRef<platform::ui::Text>& text, bool visible);
    static void SetText(const platform::engine::ObjectRef<platform::ui::Text>& text,
                        const std::string& value);
    void PlayMessageSound();
    bool _listening = false;
};

}  // namespace ZQ::Scripts::Root::Player
