#pragma once

#include <cstdint>

namespace Corvel::Domain::UseCases::IAP {

// How far the purchase service's start-up has come; it never goes back.
enum class IAPState : std::int32_t {
    PendingInitialize = 0,
    Initializing = 1,
    SuccessfullyInitialized = 2,
    FailedToInitialize = 3,
};

}  // namespace Corvel::Domain::UseCases::IAP
