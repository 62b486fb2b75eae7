#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::MissionSystem {

// A door's closing was refused. No listener.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class ActionDeniedCloseDoor final : public Domain::Services::EventDispatcher::ISignal {
public:
    ActionDeniedCloseDoor() = default;
    explicit ActionDeniedCloseDoor(int id) : ID(id) {}

    // The record text form: "ActionDeniedCloseDoor { ID = ... }".
    std::string ToString() const;

    int ID = 0;  // the door whose closing was refused
};

}  // namespace Corvel::Domain::Services::MissionSystem

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::MissionSystem::ActionDeniedCloseDoor>() {
    return platform::json::Record(
               "ActionDeniedCloseDoor",
               platform::json::ReadOnlyProperty(
                   "ID", &Corvel::Domain::Services::MissionSystem::ActionDeniedCloseDoor::ID))
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::MissionSystem {

inline bool operator==(const ActionDeniedCloseDoor& a, const ActionDeniedCloseDoor& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string ActionDeniedCloseDoor::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::MissionSystem
