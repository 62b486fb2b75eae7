#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "Shared/TouchDirection.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::Input {

// A touch ends as a swipe; heard by the carousel-style weapon store.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class Swipe final : public Domain::Services::EventDispatcher::ISignal {
public:
    Swipe() = default;
    explicit Swipe(Shared::TouchDirection direction) : Direction(direction) {}

    // The record text form: "Swipe { Direction = ... }".
    std::string ToString() const;

    Shared::TouchDirection Direction{};  // the recognised direction
};

}  // namespace Corvel::Domain::Services::Input

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::Input::Swipe>() {
    return platform::json::Record(
               "Swipe", platform::json::ReadOnlyProperty("Direction",
                                                         &Corvel::Domain::Services::Input::Swipe::Direction))
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::Input {

inline bool operator==(const Swipe& a, const Swipe& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string Swipe::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::Input
