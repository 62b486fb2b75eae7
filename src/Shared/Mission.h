#pragma once

// Missions as authored in the mission assets of the content, run by the mission runner.

#include <string>
#include <vector>

#include "Shared/EnemyIDs.h"
#include "Shared/GiveRewardIDs.h"
#include "Shared/MissionIDs.h"
#include "Shared/ObjectIDs.h"
#include "Shared/WeatherType.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

// One step or completion action; every member is zero or empty by default, so a new action is a Kill
// of Any enemy with amount 0 and id 0. Like Mission, a plain class with public fields, read from the
// content in the public-fields JSON form.
class ActionOnMissions {
public:
    MissionIDs MissionID{};        // the kind of action
    EnemyIDs EnemyID{};            // Kill: the enemy kind whose kills count (Any counts every kill)
    ObjectIDs ObjectID{};          // Collect: the kind of object spawned for the step
    GiveRewardIDs GiveRewardID{};  // Give: what is given
    WeatherType Weather{};         // ChangeWeather: the weather to switch to
    int Amount = 0;                // kills or items needed and the number spawned; a key's count
    int ID = 0;                    // the collectible, door, scene object, mission, key or spawn id
    std::string CustomText;        // the step text's key; empty or blank: the runner's default text
    bool SendAsID = false;         // Kill: spawn the step's enemies by object id ID, not by kind
};

// One mission of a quest line. A plain class with public fields, read from the content in the
// public-fields JSON form; a list the text omits or gives as null reads as empty.
class Mission {
public:
    // Name, Description and CustomText (of the actions) are localisation keys.
    std::string Name;
    std::string Description;
    // The steps, run in list order.
    std::vector<ActionOnMissions> Actions;
    // Run once when the last step is done.
    std::vector<ActionOnMissions> OnCompleteActions;
    std::string Reward;  // a plain label shown after "Mission Completed: you get "
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::Describe<Corvel::Shared::ActionOnMissions>() {
    using A = Corvel::Shared::ActionOnMissions;
    return platform::json::Record(
        "ActionOnMissions", platform::json::Field("MissionID", &A::MissionID),
        platform::json::Field("EnemyID", &A::EnemyID), platform::json::Field("ObjectID", &A::ObjectID),
        platform::json::Field("GiveRewardID", &A::GiveRewardID),
        platform::json::Field("Weather", &A::Weather), platform::json::Field("Amount", &A::Amount),
        platform::json::Field("ID", &A::ID), platform::json::Field("CustomText", &A::CustomText),
        platform::json::Field("SendAsID", &A::SendAsID));
}

template <>
constexpr auto platform::json::Describe<Corvel::Shared::Mission>() {
    using M = Corvel::Shared::Mission;
    return platform::json::Record("Mission", platform::json::Field("Name", &M::Name),
                                  platform::json::Field("Description", &M::Description),
                                  platform::json::Field("Actions", &M::Actions),
                                  platform::json::Field("OnCompleteActions", &M::OnCompleteActions),
                                  platform::json::Field("Reward", &M::Reward));
}
