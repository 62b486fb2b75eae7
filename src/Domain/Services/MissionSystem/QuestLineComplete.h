#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::MissionSystem {

// The last mission of the quest line is done; the level hub ends the level.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class QuestLineComplete final : public Domain::Services::EventDispatcher::ISignal {
public:
    // The record text form: "QuestLineComplete { }".
    std::string ToString() const;
};

}  // namespace Corvel::Domain::Services::MissionSystem

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::MissionSystem::QuestLineComplete>() {
    return platform::json::Record<Corvel::Domain::Services::MissionSystem::QuestLineComplete>(
               "QuestLineComplete")
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::MissionSystem {

inline bool operator==(const QuestLineComplete& a, const QuestLineComplete& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string QuestLineComplete::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::MissionSystem
