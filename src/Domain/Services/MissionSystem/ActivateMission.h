#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::MissionSystem {

// Starts a mission of the runner's list.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class ActivateMission final : public Domain::Services::EventDispatcher::ISignal {
public:
    ActivateMission() = default;
    explicit ActivateMission(int id) : ID(id) {}

    // The record text form: "ActivateMission { ID = ... }".
    std::string ToString() const;

    int ID = 0;  // the index of the mission to start in the mission runner's list
};

}  // namespace Corvel::Domain::Services::MissionSystem

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::MissionSystem::ActivateMission>() {
    return platform::json::Record("ActivateMission",
                                  platform::json::ReadOnlyProperty(
                                      "ID", &Corvel::Domain::Services::MissionSystem::ActivateMission::ID))
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::MissionSystem {

inline bool operator==(const ActivateMission& a, const ActivateMission& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string ActivateMission::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::MissionSystem
