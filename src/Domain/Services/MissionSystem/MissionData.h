#pragma once

#include <string>
#include <utility>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::MissionSystem {

// The active mission's name and description.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class MissionData final : public Domain::Services::EventDispatcher::ISignal {
public:
    MissionData() = default;
    MissionData(std::string name, std::string description)
        : Name(std::move(name)), Description(std::move(description)) {}

    // The record text form: "MissionData { Name = ..., Description = ... }".
    std::string ToString() const;

    std::string Name;         // the active mission's name
    std::string Description;  // the active mission's description
};

}  // namespace Corvel::Domain::Services::MissionSystem

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::MissionSystem::MissionData>() {
    return platform::json::Record(
               "MissionData",
               platform::json::ReadOnlyProperty("Name",
                                                &Corvel::Domain::Services::MissionSystem::MissionData::Name),
               platform::json::ReadOnlyProperty(
                   "Description", &Corvel::Domain::Services::MissionSystem::MissionData::Description))
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::MissionSystem {

inline bool operator==(const MissionData& a, const MissionData& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string MissionData::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::MissionSystem
