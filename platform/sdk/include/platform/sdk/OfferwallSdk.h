#pragma once

// Stand-in for the offerwall SDK: connect with an application key, create placements by name,
// request their content, ask whether it is ready, show it; placement notifications.

#include <functional>
#include <map>
#include <string>

#include "platform/loop/MainLoop.h"
#include "platform/sdk/CallLog.h"
#include "platform/sdk/CallbackQueue.h"
#include "platform/sdk/DeliveryTiming.h"
#include "platform/sdk/OutcomeScript.h"
#include "platform/sdk/SdkEvent.h"

namespace platform::sdk {

struct OfferwallSettings {
    DeliveryTiming Delivery;
    OutcomeScript Outcomes;
    bool ContentAvailable = true;  // a successful request brings content

    // The file's members: "delivery", "outcomes" (see OutcomeScript.h; the calls "connect",
    // "request", "show"), "contentAvailable" (bool).
    // Throws SdkSettingsError for an unreadable file or a bad value.
    static OfferwallSettings Load(const std::string& path);
    static OfferwallSettings Parse(const std::string& text, const std::string& source = "<text>");
};

// Answers come through the loop after the delivery timing; each call takes its outcome from the script under
// its call name, given at the call below. Never, for any of them: no answer. Loop thread only;
// once the loop is gone nothing more is delivered. Calls are recorded in order
// ("Offerwall.<Call>(<arguments>)").
class OfferwallSdk {
public:
    OfferwallSdk(loop::MainLoop& loop, OfferwallSettings settings = {});
    OfferwallSdk(const OfferwallSdk&) = delete;
    OfferwallSdk& operator=(const OfferwallSdk&) = delete;

    // Script "connect". Success: connected, the callback gets (true, ""); otherwise (false, message).
    void Connect(const std::string& appKey, std::function<void(bool, const std::string&)> done);
    bool IsConnected() const { return _connected; }

    void CreatePlacement(const std::string& placement);
    // Script "request". Success: RequestSucceeded, then (one delivery later) ContentReady when the settings
    // say content is available. Otherwise RequestFailed with the outcome's message.
    // A request before connecting, or for a placement never created, answers RequestFailed.
    void RequestContent(const std::string& placement);
    bool IsContentReady(const std::string& placement);
    // Script "show". Success or Cancel: ContentShown, then (one delivery later) ContentDismissed.
    // Failure: nothing is shown.
    // Showing content that is not ready shows nothing. Showing uses the content up: request again for more.
    void ShowContent(const std::string& placement);

    SdkEvent<std::string> RequestSucceeded;            // placement
    SdkEvent<std::string, std::string> RequestFailed;  // placement, error text
    SdkEvent<std::string> ContentReady;
    SdkEvent<std::string> ContentShown;
    SdkEvent<std::string> ContentDismissed;

    OutcomeScript& Script() { return _settings.Outcomes; }
    void SetDelivery(DeliveryTiming timing) { _settings.Delivery = timing; }
    const CallLog& Calls() const { return _calls; }

private:
    void FailRequest(const std::string& placement, const std::string& error);

    OfferwallSettings _settings;
    CallbackQueue _queue;
    CallLog _calls;
    bool _connected = false;
    std::map<std::string, bool> _ready;  // created placements: content ready
};

}  // namespace platform::sdk
