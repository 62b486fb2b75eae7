/*
 * Runs a review attempt as one coroutine in two stages, request then launch, each polled until
 * done and traced in the debug log. The stages are joined by _playReviewInfo: only a request
 * without error fills it, and the launch goes ahead only when it is filled. The caller gets no
 * result; the outcome appears in the log alone.
 */
#include "App/Services/RateUs/RateUsService.h"

#include <memory>
#include <string>

#include "platform/async/Waits.h"
#include "platform/sdk/ReviewClient.h"

namespace Corvel::App::Services::RateUs {

namespace {

std::string ErrorText(platform::sdk::ReviewErrorCode code) {
    return "Error " + std::to_string(static_cast<int>(code)) + " " + platform::sdk::ErrorName(code);
}

}  // namespace

void RateUsService::ShowRateUs() {
    _routines.Start(Run());
}

platform::async::Task<> RateUsService::Run() {
    _debugService.Log(std::string("RateUs"));
    // Cleared before the request so that a failed one leaves it empty. Otherwise the check further
    // down would pass with the info of an earlier attempt.
    _playReviewInfo.reset();

    std::shared_ptr<const platform::sdk::ReviewOperation<platform::sdk::ReviewInfo>> request =
        _reviewManager.RequestReviewFlow();
    _debugService.Log(std::string("requestFlowOperation"));
    // An operation that is already done skips the loop and costs no frame.
    while (!request->IsDone())
        co_await platform::async::NextFrame();
    _debugService.Log(std::string("requestFlowOperation done"));
    if (request->Error() != platform::sdk::ReviewErrorCode::NoError)
        _debugService.Log(ErrorText(request->Error()));
    else
        _playReviewInfo = request->GetResult();

    _debugService.Log(std::string("requestFlowOperation.GetResult() ") +
                      (_playReviewInfo ? "True" : "False"));
    // This one check covers the failed request, whose error is logged above, and guards the
    // dereference in the launch call.
    if (!_playReviewInfo) co_return;

    _debugService.Log(std::string("_playReviewInfo != null"));
    std::shared_ptr<const platform::sdk::ReviewOperation<bool>> launch =
        _reviewManager.LaunchReviewFlow(*_playReviewInfo);
    while (!launch->IsDone())
        co_await platform::async::NextFrame();
    _debugService.Log(std::string("launchFlowOperation done"));
    if (launch->Error() != platform::sdk::ReviewErrorCode::NoError) {
        _debugService.Log(ErrorText(launch->Error()));
        co_return;
    }
    // A launch can end without an error and still answer false, so the two outcomes are logged
    // separately.
    const bool launched = launch->GetResult();
    _debugService.Log(std::string("launchFlowOperation.GetResult() ") + (launched ? "True" : "False"));
    _debugService.Log(
        std::string(launched ? "Review flow launched successfully." : "Review flow could not be launched."));
}

}  // namespace Corvel::App::Services::RateUs
