#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::MissionSystem {

// A collectible that is no key was picked up; heard by the mission runner.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class CollectObject final : public Domain::Services::EventDispatcher::ISignal {
public:
    CollectObject() = default;
    explicit CollectObject(int id) : ID(id) {}

    // The record text form: "CollectObject { ID = ... }".
    std::string ToString() const;

    int ID = 0;  // the collectible id of the object picked up
};

}  // namespace Corvel::Domain::Services::MissionSystem

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::MissionSystem::CollectObject>() {
    return platform::json::Record("CollectObject",
                                  platform::json::ReadOnlyProperty(
                                      "ID", &Corvel::Domain::Services::MissionSystem::CollectObject::ID))
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::MissionSystem {

inline bool operator==(const CollectObject& a, const CollectObject& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string CollectObject::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::MissionSystem
