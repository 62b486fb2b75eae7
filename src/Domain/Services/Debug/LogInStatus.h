#pragma once

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Domain::Services::Debug {

// The outcome of a login. No operation sends it and none listens.
// A value record: equal when every field is equal; fields are set by the constructor and not
// changed afterwards.
class LogInStatus final : public Domain::Services::EventDispatcher::ISignal {
public:
    LogInStatus() = default;
    explicit LogInStatus(bool isSuccess) : IsSuccess(isSuccess) {}

    // The record text form: "LogInStatus { IsSuccess = ... }".
    std::string ToString() const;

    bool IsSuccess = false;  // the login succeeded
};

}  // namespace Corvel::Domain::Services::Debug

template <>
constexpr auto platform::json::Describe<Corvel::Domain::Services::Debug::LogInStatus>() {
    return platform::json::Record("LogInStatus",
                                  platform::json::ReadOnlyProperty(
                                      "IsSuccess", &Corvel::Domain::Services::Debug::LogInStatus::IsSuccess))
        .BuiltByConstructor();
}

namespace Corvel::Domain::Services::Debug {

inline bool operator==(const LogInStatus& a, const LogInStatus& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string LogInStatus::ToString() const {
    return platform::json::ToText(*this);
}

}  // namespace Corvel::Domain::Services::Debug
