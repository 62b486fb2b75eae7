#pragma once

#include <string>
#include <utility>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::MissionSystem {

// A mission step was completed; carries the new current step's text.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class MissionStep final : public Domain::Services::EventDispatcher::ISignal {
public:
    MissionStep() = default;
    explicit MissionStep(std::string description) : Description(std::move(description)) {}

    // The record text form: "MissionStep { Description = ... }".
    std::string ToString() const;

    std::string Description;  // the text of the step that is now current
};

}  // namespace Corvel::Domain::Services::MissionSystem

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::MissionSystem::MissionStep>() {
    return platform::json::Record(
               "MissionStep",
               platform::json::ReadOnlyProperty(
                   "Description", &Corvel::Domain::Services::MissionSystem::MissionStep::Description))
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::MissionSystem {

inline bool operator==(const MissionStep& a, const MissionStep& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string MissionStep::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::MissionSystem
