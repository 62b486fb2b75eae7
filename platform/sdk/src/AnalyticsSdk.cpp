/*
 * Collects the game's analytics events in memory and, when an output file is set, appends them to
 * it as one JSON object per line. Each event method first logs its call, then hands an
 * AnalyticsEvent to Take, the single place that decides whether the event is dropped, kept or
 * written. Events count only once the scripted initialisation has been delivered; earlier ones are
 * dropped and counted, not held back for later. File trouble goes to the error sink and does not
 * stop the collecting in memory.
 */
#include "platform/sdk/AnalyticsSdk.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "SettingsReader.h"

namespace platform::sdk {

// The text serves both the call log and the event name, and so reaches the output file: changing a
// word here changes the recorded data. A value outside the enumeration gives "unknown".
const char* KindName(AdEventKind kind) {
    switch (kind) {
        case AdEventKind::Reward:
            return "reward";
        case AdEventKind::Interstitial:
            return "interstitial";
        case AdEventKind::Banner:
            return "banner";
    }
    return "unknown";
}

const char* KindName(ProgressionKind kind) {
    switch (kind) {
        case ProgressionKind::Started:
            return "started";
        case ProgressionKind::Completed:
            return "completed";
        case ProgressionKind::Failed:
            return "failed";
    }
    return "unknown";
}

namespace {

AnalyticsSettings Read(const detail::SettingsReader& reader) {
    AnalyticsSettings settings;
    settings.Delivery = reader.Delivery();
    settings.Outcomes = reader.Outcomes({"initialize"});
    // Without this member the path is empty, which Take reads as "keep events in memory only".
    settings.OutputFile = reader.String(reader.Root(), "outputFile", "");
    return settings;
}

std::string NumberText(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

AnalyticsSettings AnalyticsSettings::Load(const std::string& path) {
    return Read(detail::SettingsReader::FromFile(path));
}

AnalyticsSettings AnalyticsSettings::Parse(const std::string& text, const std::string& source) {
    return Read(detail::SettingsReader::FromText(text, source));
}

// One line for the event with its fields in the order they were given, for example: custom "level"
// parameters="3".
std::string AnalyticsEvent::Text() const {
    std::string text = Type + " " + Quote(Name);
    for (const auto& [key, value] : Fields)
        text += " " + key + "=" + Quote(value);
    return text;
}

// The first field with the key wins. A missing field and a field with an empty value both give an
// empty string, so the result cannot tell them apart.
std::string AnalyticsEvent::Field(const std::string& key) const {
    for (const auto& [name, value] : Fields) {
        if (name == key) return value;
    }
    return {};
}

AnalyticsSdk::AnalyticsSdk(loop::MainLoop& loop, AnalyticsSettings settings)
    : _settings(std::move(settings)), _queue(loop) {}

void AnalyticsSdk::Initialize() {
    _calls.Record("Analytics.Initialize");
    // A second call is logged but has no other effect, even when the first one did not succeed; in
    // that case events go on being dropped.
    if (_initStarted) return;
    _initStarted = true;
    const Outcome outcome = _settings.Outcomes.Next("initialize");
    if (!Succeeds(outcome)) return;
    // Events sent between the Initialize call and this delivery are still dropped.
    _queue.Schedule(_settings.Delivery, [this] { _initialized = true; });
}

// The order matters: the event is stored before any file work, so it is kept in memory even when
// the file cannot be opened or written.
void AnalyticsSdk::Take(const AnalyticsEvent& event) {
    if (!_initialized) {
        ++_dropped;
        return;
    }
    _events.push_back(event);
    if (_settings.OutputFile.empty()) return;
    if (!_outOpened) {
        // Set before the attempt, so the file is opened at the first accepted event and tried only
        // once. After a failed open the stream is not open, and later events return at the check
        // below.
        _outOpened = true;
        // Append mode keeps the lines of earlier runs; binary mode keeps the line end a single
        // '\n' on Windows too.
        _out.open(_settings.OutputFile, std::ios::app | std::ios::binary);
        if (!_out) Fail("the analytics file " + _settings.OutputFile + " cannot be opened for writing");
    }
    if (!_out.is_open()) return;
    // The ordered variant writes members in the order they are added. Event fields share the
    // object with the four fixed members, so a field named "seq", "realTime", "type" or "name"
    // would overwrite one of them.
    nlohmann::ordered_json line;
    // The event is already stored, so the first line gets 1. Numbering starts again with each
    // AnalyticsSdk object, although the file goes on growing.
    line["seq"] = _events.size();
    // The loop may be gone before this object; its clock must not be read then, and the time is
    // written as 0.
    line["realTime"] = _queue.LoopAlive() ? _queue.Loop().RealTime() : 0.0;
    line["type"] = event.Type;
    line["name"] = event.Name;
    for (const auto& [key, value] : event.Fields)
        line[key] = value;
    // Texts from the game may hold bytes that are not UTF-8; they are replaced, never thrown over.
    _out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // Flushing after each line hands it to the system at once and lets the check below notice a
    // write error with the event that caused it.
    _out.flush();
    if (!_out) Fail("writing to the analytics file " + _settings.OutputFile + " failed");
}

// Only the latest message is remembered: a repeat of it is swallowed, a different one is reported.
// The message is stored even when no sink is set.
void AnalyticsSdk::Fail(std::string error) {
    // A stream that failed stays failed: the same error would come with every later event.
    if (error == _writeError) return;
    _writeError = std::move(error);
    if (_errorSink) _errorSink(_writeError);
}

// The call is logged before Take sees the event, here and in the methods below, so the log also
// shows calls whose event was dropped.
void AnalyticsSdk::NewCustomEvent(const std::string& name) {
    _calls.Record("Analytics.NewCustomEvent", Quote(name));
    Take(AnalyticsEvent{"custom", name, {}});
}

void AnalyticsSdk::NewCustomEvent(const std::string& name, const std::string& parameters) {
    _calls.Record("Analytics.NewCustomEvent", Quote(name) + ", " + Quote(parameters));
    // The parameters stay one opaque text under a single key; they are not parsed or split into
    // fields.
    Take(AnalyticsEvent{"custom", name, {{"parameters", parameters}}});
}

void AnalyticsSdk::NewTrackedAdEvent(AdEventKind kind, const std::string& location, const std::string& adId,
                                     const std::string& provider) {
    _calls.Record("Analytics.NewTrackedAdEvent",
                  std::string(KindName(kind)) + ", location=" + Quote(location) + ", adId=" + Quote(adId) +
                      ", provider=" + Quote(provider));
    // The event name is the kind, such as "reward", so ad events are told apart by name and share
    // the type "ad".
    Take(AnalyticsEvent{
        "ad", KindName(kind), {{"location", location}, {"adId", adId}, {"provider", provider}}});
}

void AnalyticsSdk::NewProgressionEvent(ProgressionKind kind, const std::string& environment,
                                       const std::string& stage) {
    _calls.Record("Analytics.NewProgressionEvent", std::string(KindName(kind)) + ", environment=" +
                                                       Quote(environment) + ", stage=" + Quote(stage));
    Take(AnalyticsEvent{"progression", KindName(kind), {{"environment", environment}, {"stage", stage}}});
}

// Differs from the overload without a value only by the extra "value" field; a reader can tell a
// missing value from zero, which is stored as "0".
void AnalyticsSdk::NewProgressionEvent(ProgressionKind kind, const std::string& environment,
                                       const std::string& stage, float value) {
    _calls.Record("Analytics.NewProgressionEvent",
                  std::string(KindName(kind)) + ", environment=" + Quote(environment) +
                      ", stage=" + Quote(stage) + ", value=" + NumberText(value));
    Take(AnalyticsEvent{"progression",
                        KindName(kind),
                        {{"environment", environment}, {"stage", stage}, {"value", NumberText(value)}}});
}

void AnalyticsSdk::TrackInAppPurchaseEvent(const std::string& store, const std::string& currency,
                                           float amount, const std::string& productId,
                                           const std::string& category) {
    _calls.Record("Analytics.TrackInAppPurchaseEvent", Quote(store) + ", " + Quote(currency) + ", " +
                                                           NumberText(amount) + ", " + Quote(productId) +
                                                           ", " + Quote(category));
    // Shares the type "purchase" with the validated variant below; the name tells the two apart,
    // so a count by type includes both.
    Take(AnalyticsEvent{"purchase",
                        "purchase",
                        {{"store", store},
                         {"currency", currency},
                         {"amount", NumberText(amount)},
                         {"productId", productId},
                         {"category", category}}});
}

void AnalyticsSdk::TrackValidatedPurchaseEvent(const std::string& store, const std::string& currency,
                                               float amount, const std::string& productId,
                                               const std::string& category, const std::string& receipt,
                                               const std::string& signature) {
    // The receipt and signature are credentials of the purchase: the call log shows only whether
    // they were given.
    _calls.Record("Analytics.TrackValidatedPurchaseEvent",
                  Quote(store) + ", " + Quote(currency) + ", " + NumberText(amount) + ", " +
                      Quote(productId) + ", " + Quote(category) +
                      ", receipt=" + (receipt.empty() ? "none" : "given") +
                      ", signature=" + (signature.empty() ? "none" : "given"));
    Take(AnalyticsEvent{"purchase",
                        "validated-purchase",
                        {{"store", store},
                         {"currency", currency},
                         {"amount", NumberText(amount)},
                         {"productId", productId},
                         {"category", category},
                         {"receipt", receipt},
                         {"signature", signature}}});
}

}  // namespace platform::sdk
