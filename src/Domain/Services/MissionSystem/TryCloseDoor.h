#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::MissionSystem {

// A door asks to close; the mission runner answers with ActionExecution or ActionDeniedCloseDoor.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class TryCloseDoor final : public Domain::Services::EventDispatcher::ISignal {
public:
    TryCloseDoor() = default;
    explicit TryCloseDoor(int id) : ID(id) {}

    // The record text form: "TryCloseDoor { ID = ... }".
    std::string ToString() const;

    int ID = 0;  // the door's id
};

}  // namespace Corvel::Domain::Services::MissionSystem

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::MissionSystem::TryCloseDoor>() {
    return platform::json::Record("TryCloseDoor",
                                  platform::json::ReadOnlyProperty(
                                      "ID", &Corvel::Domain::Services::MissionSystem::TryCloseDoor::ID))
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::MissionSystem {

inline bool operator==(const TryCloseDoor& a, const TryCloseDoor& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string TryCloseDoor::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::MissionSystem
