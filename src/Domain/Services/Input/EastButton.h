#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::Input {

// The east button of the touch map is pressed or released. No listener.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class EastButton final : public Domain::Services::EventDispatcher::ISignal {
public:
    EastButton() = default;
    explicit EastButton(bool down) : Down(down) {}

    // The record text form: "EastButton { Down = ... }".
    std::string ToString() const;

    bool Down = false;  // true when pressed, false when released
};

}  // namespace Corvel::Domain::Services::Input

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::Input::EastButton>() {
    return platform::json::Record(
               "EastButton",
               platform::json::ReadOnlyProperty("Down", &Corvel::Domain::Services::Input::EastButton::Down))
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::Input {

inline bool operator==(const EastButton& a, const EastButton& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string EastButton::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::Input
