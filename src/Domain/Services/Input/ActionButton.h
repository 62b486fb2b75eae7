#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::Input {

// The action button of the touch map is pressed or released. No listener.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class ActionButton final : public Domain::Services::EventDispatcher::ISignal {
public:
    ActionButton() = default;
    explicit ActionButton(bool down) : Down(down) {}

    // The record text form: "ActionButton { Down = ... }".
    std::string ToString() const;

    bool Down = false;  // true when pressed, false when released
};

}  // namespace Corvel::Domain::Services::Input

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::Input::ActionButton>() {
    return platform::json::Record(
               "ActionButton",
               platform::json::ReadOnlyProperty("Down", &Corvel::Domain::Services::Input::ActionButton::Down))
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::Input {

inline bool operator==(const ActionButton& a, const ActionButton& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string ActionButton::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::Input
