#pragma once

// Stand-in for the analytics SDK: custom, advertisement, progression and purchase events.

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/loop/MainLoop.h"
#include "platform/sdk/CallLog.h"
#include "platform/sdk/CallbackQueue.h"
#include "platform/sdk/DeliveryTiming.h"
#include "platform/sdk/OutcomeScript.h"

namespace platform::sdk {

enum class AdEventKind : std::uint8_t { Reward, Interstitial, Banner };
enum class ProgressionKind : std::uint8_t { Started, Completed, Failed };

const char* KindName(AdEventKind kind);      // "reward", "interstitial", "banner"
const char* KindName(ProgressionKind kind);  // "started", "completed", "failed"

struct AnalyticsEvent {
    std::string Type;  // "custom", "ad", "progression", "purchase"
    std::string Name;  // custom: the event name; ad and progression: the kind; purchase: "purchase" or
                       // "validated-purchase"
    // The event's values in the order the call gives them; numbers in their shortest text form.
    std::vector<std::pair<std::string, std::string>> Fields;

    // One line: the type, the name, then key=value pairs.
    std::string Text() const;
    // The value of a field, empty when absent.
    std::string Field(const std::string& key) const;
};

struct AnalyticsSettings {
    DeliveryTiming Delivery;
    OutcomeScript Outcomes;
    std::string OutputFile;  // JSON-lines file; empty: events are kept in memory only

    // The file's members: "delivery", "outcomes" (see OutcomeScript.h), "outputFile" (text).
    // Throws SdkSettingsError for an unreadable file or a bad value.
    static AnalyticsSettings Load(const std::string& path);
    static AnalyticsSettings Parse(const std::string& text, const std::string& source = "<text>");
};

// Loop thread only; once the loop is gone nothing more is delivered. Calls are recorded in order
// ("Analytics.<Call>(<arguments>)").
class AnalyticsSdk {
public:
    AnalyticsSdk(loop::MainLoop& loop, AnalyticsSettings settings = {});
    AnalyticsSdk(const AnalyticsSdk&) = delete;
    AnalyticsSdk& operator=(const AnalyticsSdk&) = delete;

    // Starts the SDK's initialisation ("initialize" in the script); on Success,
    // IsInitialized turns true after the delivery timing, through the loop. Any other outcome leaves it
    // false. Events sent while it is false are dropped, as the SDK drops them (the call is still
    // recorded, and DroppedEvents counts it).
    void Initialize();  // a second call is recorded and ignored
    bool IsInitialized() const { return _initialized; }

    void NewCustomEvent(const std::string& name);
    void NewCustomEvent(const std::string& name, const std::string& parameters);  // "key=value"
    void NewTrackedAdEvent(AdEventKind kind, const std::string& location, const std::string& adId,
                           const std::string& provider);
    void NewProgressionEvent(ProgressionKind kind, const std::string& environment, const std::string& stage);
    void NewProgressionEvent(ProgressionKind kind, const std::string& environment, const std::string& stage,
                             float value);
    void TrackInAppPurchaseEvent(const std::string& store, const std::string& currency, float amount,
                                 const std::string& productId, const std::string& category);
    // The form that also carries the store's receipt and signature, for purchase validation.
    void TrackValidatedPurchaseEvent(const std::string& store, const std::string& currency, float amount,
                                     const std::string& productId, const std::string& category,
                                     const std::string& receipt, const std::string& signature);

    // Every event that is taken goes to Events() and, when the settings name an output file, as one
    // JSON object per line to that file (appended, flushed per event):
    //   {"seq": n, "realTime": seconds, "type": "custom"|"ad"|"progression"|"purchase", "name": ..., ...}
    // A file that cannot be written does not stop anything: the events stay in memory, WriteError()
    // says what went wrong and the error sink (SetErrorSink) is told once per failure, not once per
    // event. Event calls never throw for their arguments.
    const std::vector<AnalyticsEvent>& Events() const { return _events; }
    std::size_t DroppedEvents() const { return _dropped; }
    const std::string& WriteError() const { return _writeError; }
    // Told what went wrong when the events file cannot be opened or written (loop thread).
    void SetErrorSink(std::function<void(const std::string&)> sink) { _errorSink = std::move(sink); }
    OutcomeScript& Script() { return _settings.Outcomes; }
    void SetDelivery(DeliveryTiming timing) { _settings.Delivery = timing; }
    const CallLog& Calls() const { return _calls; }

private:
    void Take(const AnalyticsEvent& event);
    void Fail(std::string error);

    AnalyticsSettings _settings;
    CallbackQueue _queue;
    CallLog _calls;
    bool _initStarted = false;
    bool _initialized = false;
    std::vector<AnalyticsEvent> _events;
    std::size_t _dropped = 0;
    std::ofstream _out;
    bool _outOpened = false;
    std::string _writeError;
    std::function<void(const std::string&)> _errorSink;
};

}  // namespace platform::sdk
