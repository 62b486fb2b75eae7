#pragma once

// Stand-in for the device's in-app review flow: request a flow (review info or an error code),
// then launch it with that info (success, or an error code).

#include <memory>
#include <set>
#include <string>

#include "platform/loop/MainLoop.h"
#include "platform/sdk/CallLog.h"
#include "platform/sdk/CallbackQueue.h"
#include "platform/sdk/DeliveryTiming.h"
#include "platform/sdk/OutcomeScript.h"
#include "platform/sdk/ReviewOperation.h"

namespace platform::sdk {

struct ReviewSettings {
    DeliveryTiming Delivery;
    OutcomeScript Outcomes;

    // The file's members: "delivery", "outcomes" (see OutcomeScript.h; the calls "request", "launch").
    // Throws SdkSettingsError for an unreadable file or a bad value.
    static ReviewSettings Load(const std::string& path);
    static ReviewSettings Parse(const std::string& text, const std::string& source = "<text>");
};

// Operations complete through the loop after the delivery timing; each call takes its outcome from the script
// under its call name, given at the call below. Never, for either: the operation is never done. Threading:
// loop thread only; once the loop is gone nothing more is delivered. Calls are recorded in order
// ("Review.<Call>(<arguments>)").
class ReviewClient {
public:
    ReviewClient(loop::MainLoop& loop, ReviewSettings settings = {});
    ReviewClient(const ReviewClient&) = delete;
    ReviewClient& operator=(const ReviewClient&) = delete;

    // Script "request". Success: done with review info. Failure: done with the outcome's code as a
    // ReviewErrorCode (a code outside it: InternalError); Cancel: InternalError.
    std::shared_ptr<const ReviewOperation<ReviewInfo>> RequestReviewFlow();
    // Script "launch". Success: done, result true. Cancel: done, result false (the flow did not show).
    // Failure: done with the code as above.
    // Launching with info this client did not hand out, or that was launched already, completes with
    // InvalidRequest.
    std::shared_ptr<const ReviewOperation<bool>> LaunchReviewFlow(const ReviewInfo& info);

    OutcomeScript& Script() { return _settings.Outcomes; }
    void SetDelivery(DeliveryTiming timing) { _settings.Delivery = timing; }
    const CallLog& Calls() const { return _calls; }

private:
    ReviewSettings _settings;
    CallbackQueue _queue;
    CallLog _calls;
    std::uint64_t _nextInfo = 1;
    std::set<std::uint64_t> _unused;  // info handed out and not launched yet
};

}  // namespace platform::sdk
