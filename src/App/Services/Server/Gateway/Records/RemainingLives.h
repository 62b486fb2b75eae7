#pragma once

// A preference record (LocalConfigurationGateway, key "RemainingLives"), stored in the extended JSON
// form, e.g. {"Lives":3,"LastTime":638400960000000000}. Built whole by its constructor; members read-only.
// LastTime: a local-clock moment in 100-nanosecond ticks since 0001-01-01 00:00 (the last refill).

#include <cstdint>

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class RemainingLives final : public IDataTransferObject {
public:
    int Lives = 0;
    std::int64_t LastTime = 0;

    RemainingLives() = default;
    RemainingLives(int lives, std::int64_t lastTime) : Lives(lives), LastTime(lastTime) {}
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::RemainingLives>() {
    using R = Corvel::App::Services::Server::Gateway::RemainingLives;
    return platform::json::Record("RemainingLives", platform::json::ReadOnlyProperty("Lives", &R::Lives),
                                  platform::json::ReadOnlyProperty("LastTime", &R::LastTime))
        .BuiltByConstructor();
}
