#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::MissionSystem {

// A door's opening was refused.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class ActionDeniedOpenDoor final : public Domain::Services::EventDispatcher::ISignal {
public:
    ActionDeniedOpenDoor() = default;
    explicit ActionDeniedOpenDoor(int id) : ID(id) {}

    // The record text form: "ActionDeniedOpenDoor { ID = ... }".
    std::string ToString() const;

    int ID = 0;  // the door whose opening was refused
};

}  // namespace Corvel::Domain::Services::MissionSystem

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::MissionSystem::ActionDeniedOpenDoor>() {
    return platform::json::Record(
               "ActionDeniedOpenDoor",
               platform::json::ReadOnlyProperty(
                   "ID", &Corvel::Domain::Services::MissionSystem::ActionDeniedOpenDoor::ID))
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::MissionSystem {

inline bool operator==(const ActionDeniedOpenDoor& a, const ActionDeniedOpenDoor& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string ActionDeniedOpenDoor::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::MissionSystem
