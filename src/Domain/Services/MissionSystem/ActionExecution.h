#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "Shared/ObjectIDs.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::MissionSystem {

// The mission runner grants a door request, restores a save point, runs an action step or
// completes a door action. The level hub acts only when ObjectType is Door. The runner builds it
// only through the factories.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class ActionExecution final : public Domain::Services::EventDispatcher::ISignal {
public:
    ActionExecution() = default;
    ActionExecution(Shared::ObjectIDs objectType, int id, int val)
        : ObjectType(objectType), ID(id), Val(val) {}

    // { Door, id, 0 }
    static ActionExecution OpenDoor(int id) { return ActionExecution(Shared::ObjectIDs::Door, id, 0); }
    // { Door, id, 1 }
    static ActionExecution CloseDoor(int id) { return ActionExecution(Shared::ObjectIDs::Door, id, 1); }

    // True exactly for an opening: ObjectType is Door and Val is 0 (the doors' open state).
    bool GetStatus() const { return ObjectType == Shared::ObjectIDs::Door && Val == 0; }

    // The record text form: "ActionExecution { ObjectType = ..., ID = ..., Val = ... }".
    std::string ToString() const;

    Shared::ObjectIDs ObjectType{};  // the kind of object acted on
    int ID = 0;                      // its id
    int Val = 0;                     // the action; for a door 0 opens and 1 closes
};

}  // namespace Corvel::Domain::Services::MissionSystem

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::MissionSystem::ActionExecution>() {
    return platform::json::Record(
               "ActionExecution",
               platform::json::ReadOnlyProperty(
                   "ObjectType", &Corvel::Domain::Services::MissionSystem::ActionExecution::ObjectType),
               platform::json::ReadOnlyProperty(
                   "ID", &Corvel::Domain::Services::MissionSystem::ActionExecution::ID),
               platform::json::ReadOnlyProperty(
                   "Val", &Corvel::Domain::Services::MissionSystem::ActionExecution::Val))
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::MissionSystem {

inline bool operator==(const ActionExecution& a, const ActionExecution& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string ActionExecution::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::MissionSystem
