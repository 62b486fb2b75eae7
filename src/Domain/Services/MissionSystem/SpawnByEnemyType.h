#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "Shared/EnemyIDs.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::MissionSystem {

// Spawns that many enemies of a kind.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class SpawnByEnemyType final : public Domain::Services::EventDispatcher::ISignal {
public:
    SpawnByEnemyType() = default;
    SpawnByEnemyType(Shared::EnemyIDs id, int amount) : ID(id), Amount(amount) {}

    // The record text form: "SpawnByEnemyType { ID = ..., Amount = ... }".
    std::string ToString() const;

    Shared::EnemyIDs ID{};  // the enemy kind
    int Amount = 0;         // how many to spawn
};

}  // namespace Corvel::Domain::Services::MissionSystem

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::MissionSystem::SpawnByEnemyType>() {
    return platform::json::Record(
               "SpawnByEnemyType",
               platform::json::ReadOnlyProperty(
                   "ID", &Corvel::Domain::Services::MissionSystem::SpawnByEnemyType::ID),
               platform::json::ReadOnlyProperty(
                   "Amount", &Corvel::Domain::Services::MissionSystem::SpawnByEnemyType::Amount))
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::MissionSystem {

inline bool operator==(const SpawnByEnemyType& a, const SpawnByEnemyType& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string SpawnByEnemyType::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::MissionSystem
