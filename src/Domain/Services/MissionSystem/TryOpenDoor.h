#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::MissionSystem {

// A door asks to open; the mission runner answers with ActionExecution or ActionDeniedOpenDoor.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class TryOpenDoor final : public Domain::Services::EventDispatcher::ISignal {
public:
    TryOpenDoor() = default;
    explicit TryOpenDoor(int id) : ID(id) {}

    // The record text form: "TryOpenDoor { ID = ... }".
    std::string ToString() const;

    int ID = 0;  // the door's id
};

}  // namespace Corvel::Domain::Services::MissionSystem

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::MissionSystem::TryOpenDoor>() {
    return platform::json::Record("TryOpenDoor",
                                  platform::json::ReadOnlyProperty(
                                      "ID", &Corvel::Domain::Services::MissionSystem::TryOpenDoor::ID))
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::MissionSystem {

inline bool operator==(const TryOpenDoor& a, const TryOpenDoor& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string TryOpenDoor::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::MissionSystem
