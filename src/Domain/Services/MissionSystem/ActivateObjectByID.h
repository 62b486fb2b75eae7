#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "Shared/ObjectIDs.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::MissionSystem {

// Activates that many level objects of a kind and id.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class ActivateObjectByID final : public Domain::Services::EventDispatcher::ISignal {
public:
    ActivateObjectByID() = default;
    ActivateObjectByID(Shared::ObjectIDs objectType, int id, int amount)
        : ObjectType(objectType), ID(id), Amount(amount) {}

    // The record text form: "ActivateObjectByID { ObjectType = ..., ID = ..., Amount = ... }".
    std::string ToString() const;

    Shared::ObjectIDs ObjectType{};  // the kind of level object
    int ID = 0;                      // its id
    int Amount = 0;                  // how many to activate
};

}  // namespace Corvel::Domain::Services::MissionSystem

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::MissionSystem::ActivateObjectByID>() {
    return platform::json::Record(
               "ActivateObjectByID",
               platform::json::ReadOnlyProperty(
                   "ObjectType", &Corvel::Domain::Services::MissionSystem::ActivateObjectByID::ObjectType),
               platform::json::ReadOnlyProperty(
                   "ID", &Corvel::Domain::Services::MissionSystem::ActivateObjectByID::ID),
               platform::json::ReadOnlyProperty(
                   "Amount", &Corvel::Domain::Services::MissionSystem::ActivateObjectByID::Amount))
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::MissionSystem {

inline bool operator==(const ActivateObjectByID& a, const ActivateObjectByID& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string ActivateObjectByID::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::MissionSystem
