#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::Input {

// A touch hold begins. No listener.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class DragBegin final : public Domain::Services::EventDispatcher::ISignal {
public:
    // The record text form: "DragBegin { }".
    std::string ToString() const;
};

}  // namespace Corvel::Domain::Services::Input

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::Input::DragBegin>() {
    return platform::json::Record<Corvel::Domain::Services::Input::DragBegin>("DragBegin")
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::Input {

inline bool operator==(const DragBegin& a, const DragBegin& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string DragBegin::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::Input
