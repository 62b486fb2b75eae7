#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::MissionSystem {

// Switches one scene object off.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class DeActivateObjectDirectly final : public Domain::Services::EventDispatcher::ISignal {
public:
    DeActivateObjectDirectly() = default;
    explicit DeActivateObjectDirectly(int id) : ID(id) {}

    // The record text form: "DeActivateObjectDirectly { ID = ... }".
    std::string ToString() const;

    int ID = 0;  // the id of one scene object to switch off
};

}  // namespace Corvel::Domain::Services::MissionSystem

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::MissionSystem::DeActivateObjectDirectly>() {
    return platform::json::Record(
               "DeActivateObjectDirectly",
               platform::json::ReadOnlyProperty(
                   "ID", &Corvel::Domain::Services::MissionSystem::DeActivateObjectDirectly::ID))
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::MissionSystem {

inline bool operator==(const DeActivateObjectDirectly& a, const DeActivateObjectDirectly& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string DeActivateObjectDirectly::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::MissionSystem
