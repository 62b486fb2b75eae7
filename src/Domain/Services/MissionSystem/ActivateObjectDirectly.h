#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::MissionSystem {

// Switches one scene object on.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class ActivateObjectDirectly final : public Domain::Services::EventDispatcher::ISignal {
public:
    ActivateObjectDirectly() = default;
    explicit ActivateObjectDirectly(int id) : ID(id) {}

    // The record text form: "ActivateObjectDirectly { ID = ... }".
    std::string ToString() const;

    int ID = 0;  // the id of one scene object to switch on
};

}  // namespace Corvel::Domain::Services::MissionSystem

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::MissionSystem::ActivateObjectDirectly>() {
    return platform::json::Record(
               "ActivateObjectDirectly",
               platform::json::ReadOnlyProperty(
                   "ID", &Corvel::Domain::Services::MissionSystem::ActivateObjectDirectly::ID))
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::MissionSystem {

inline bool operator==(const ActivateObjectDirectly& a, const ActivateObjectDirectly& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string ActivateObjectDirectly::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::MissionSystem
