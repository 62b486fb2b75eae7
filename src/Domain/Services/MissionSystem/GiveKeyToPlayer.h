#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::MissionSystem {

// The player receives a key or item; heard by the mission runner.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class GiveKeyToPlayer final : public Domain::Services::EventDispatcher::ISignal {
public:
    GiveKeyToPlayer() = default;
    explicit GiveKeyToPlayer(int id) : ID(id) {}

    // The record text form: "GiveKeyToPlayer { ID = ... }".
    std::string ToString() const;

    int ID = 0;  // the id of the key (or item) the player receives
};

}  // namespace Corvel::Domain::Services::MissionSystem

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::MissionSystem::GiveKeyToPlayer>() {
    return platform::json::Record("GiveKeyToPlayer",
                                  platform::json::ReadOnlyProperty(
                                      "ID", &Corvel::Domain::Services::MissionSystem::GiveKeyToPlayer::ID))
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::MissionSystem {

inline bool operator==(const GiveKeyToPlayer& a, const GiveKeyToPlayer& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string GiveKeyToPlayer::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::MissionSystem
