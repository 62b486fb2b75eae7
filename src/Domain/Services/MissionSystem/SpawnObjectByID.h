#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::MissionSystem {

// Spawns that many objects of an id; the level hub hands it to the spawn manager.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class SpawnObjectByID final : public Domain::Services::EventDispatcher::ISignal {
public:
    SpawnObjectByID() = default;
    SpawnObjectByID(int id, int amount) : ID(id), Amount(amount) {}

    // The record text form: "SpawnObjectByID { ID = ..., Amount = ... }".
    std::string ToString() const;

    int ID = 0;      // the spawn object id
    int Amount = 0;  // how many to spawn
};

}  // namespace Corvel::Domain::Services::MissionSystem

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::MissionSystem::SpawnObjectByID>() {
    return platform::json::Record(
               "SpawnObjectByID",
               platform::json::ReadOnlyProperty(
                   "ID", &Corvel::Domain::Services::MissionSystem::SpawnObjectByID::ID),
               platform::json::ReadOnlyProperty(
                   "Amount", &Corvel::Domain::Services::MissionSystem::SpawnObjectByID::Amount))
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::MissionSystem {

inline bool operator==(const SpawnObjectByID& a, const SpawnObjectByID& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string SpawnObjectByID::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::MissionSystem
