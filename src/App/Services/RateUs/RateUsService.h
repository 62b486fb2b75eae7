#pragma once

// The review prompt on the device's in-app review flow: each ShowRateUs requests a review flow,
// waits for it (checked once a frame), and when it brought review info launches the flow with it
// and waits for that the same way. Failures are logged with their error code and end the attempt.
// The review info of the last successful request is kept until the next ShowRateUs clears it.
// Main thread only; running attempts stop with this object.

#include <optional>

#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/RateUs/IRateUsService.h"
#include "platform/async/RoutineOwner.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "platform/sdk/ReviewOperation.h"

namespace platform::sdk {
class ReviewClient;
}

namespace Corvel::App::Services::RateUs {

class RateUsService final : public Domain::Services::RateUs::IRateUsService {
public:
    RateUsService(Domain::Services::Debug::IDebugService& debugService,
                  platform::sdk::ReviewClient& reviewManager)
        : _debugService(debugService), _reviewManager(reviewManager) {}

    void ShowRateUs() override;

private:
    platform::async::Task<> Run();

    Domain::Services::Debug::IDebugService& _debugService;
    platform::sdk::ReviewClient& _reviewManager;
    std::optional<platform::sdk::ReviewInfo> _playReviewInfo;
    platform::async::RoutineOwner _routines;
};

}  // namespace Corvel::App::Services::RateUs

template <>
struct platform::di::Inject<Corvel::App::Services::RateUs::RateUsService> {
    using Args =
        platform::di::Args<Corvel::Domain::Services::Debug::IDebugService, platform::sdk::ReviewClient>;
};
