#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "Shared/WeatherType.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::MissionSystem {

// Switches the weather; heard by the weather controller.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class ChangeWeather final : public Domain::Services::EventDispatcher::ISignal {
public:
    ChangeWeather() = default;
    explicit ChangeWeather(Shared::WeatherType weather) : weather(weather) {}

    // The record text form: "ChangeWeather { weather = ... }".
    std::string ToString() const;

    Shared::WeatherType weather{};  // the weather to switch to
};

}  // namespace Corvel::Domain::Services::MissionSystem

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::MissionSystem::ChangeWeather>() {
    return platform::json::Record(
               "ChangeWeather",
               platform::json::ReadOnlyProperty(
                   "weather", &Corvel::Domain::Services::MissionSystem::ChangeWeather::weather))
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::MissionSystem {

inline bool operator==(const ChangeWeather& a, const ChangeWeather& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string ChangeWeather::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::MissionSystem
