#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "Shared/EnemyIDs.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::MissionSystem {

// An enemy of a kind died; heard by the mission runner.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class KillEnemy final : public Domain::Services::EventDispatcher::ISignal {
public:
    KillEnemy() = default;
    explicit KillEnemy(Shared::EnemyIDs id) : ID(id) {}

    // The record text form: "KillEnemy { ID = ... }".
    std::string ToString() const;

    Shared::EnemyIDs ID{};  // the kind of the enemy that died
};

}  // namespace Corvel::Domain::Services::MissionSystem

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::MissionSystem::KillEnemy>() {
    return platform::json::Record("KillEnemy",
                                  platform::json::ReadOnlyProperty(
                                      "ID", &Corvel::Domain::Services::MissionSystem::KillEnemy::ID))
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::MissionSystem {

inline bool operator==(const KillEnemy& a, const KillEnemy& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string KillEnemy::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::MissionSystem
