#include "platform/sdk/OfferwallSdk.h"

#include "SettingsReader.h"

namespace platform::sdk {

namespace {

OfferwallSettings Read(const detail::SettingsReader& reader) {
    OfferwallSettings settings;
    settings.Delivery = reader.Delivery();
    settings.Outcomes = reader.Outcomes({"connect", "request", "show"});
    settings.ContentAvailable = reader.Bool(reader.Root(), "contentAvailable", true);
    return settings;
}

}  // namespace

OfferwallSettings OfferwallSettings::Load(const std::string& path) {
    return Read(detail::SettingsReader::FromFile(path));
}

OfferwallSettings OfferwallSettings::Parse(const std::string& text, const std::string& source) {
    return Read(detail::SettingsReader::FromText(text, source));
}

OfferwallSdk::OfferwallSdk(loop::MainLoop& loop, OfferwallSettings settings)
    : _settings(std::move(settings)), _queue(loop) {}

void OfferwallSdk::Connect(const std::string& appKey, std::function<void(bool, const std::string&)> done) {
    _calls.Record("Offerwall.Connect", "appKey=" + Quote(appKey));
    const Outcome outcome = _settings.Outcomes.Next("connect");
    if (outcome.Kind == OutcomeKind::Never) return;
    _queue.Schedule(_settings.Delivery, [this, outcome, done = std::move(done)] {
        const bool ok = Succeeds(outcome);
        _connected = _connected || ok;
        const std::string message =
            ok ? std::string()
               : (outcome.Message.empty() ? std::string("the connection was refused") : outcome.Message);
        if (done) done(ok, message);
    });
}

void OfferwallSdk::CreatePlacement(const std::string& placement) {
    _calls.Record("Offerwall.CreatePlacement", Quote(placement));
    _ready.emplace(placement, false);
}

void OfferwallSdk::FailRequest(const std::string& placement, const std::string& error) {
    _queue.Schedule(_settings.Delivery, [this, placement, error] { RequestFailed.Invoke(placement, error); });
}

void OfferwallSdk::RequestContent(const std::string& placement) {
    _calls.Record("Offerwall.RequestContent", Quote(placement));
    if (!_connected) return FailRequest(placement, "the offerwall is not connected");
    if (_ready.find(placement) == _ready.end())
        return FailRequest(placement, "unknown placement " + placement);
    const Outcome outcome = _settings.Outcomes.Next("request");
    if (outcome.Kind == OutcomeKind::Never) return;
    if (!Succeeds(outcome)) {
        return FailRequest(placement, outcome.Message.empty() ? std::string("no content") : outcome.Message);
    }
    _queue.Schedule(_settings.Delivery, [this, placement] {
        RequestSucceeded.Invoke(placement);
        if (!_settings.ContentAvailable) return;
        _queue.Schedule(_settings.Delivery, [this, placement] {
            _ready[placement] = true;
            ContentReady.Invoke(placement);
        });
    });
}

bool OfferwallSdk::IsContentReady(const std::string& placement) {
    _calls.Record("Offerwall.IsContentReady", Quote(placement));
    auto it = _ready.find(placement);
    return it != _ready.end() && it->second;
}

void OfferwallSdk::ShowContent(const std::string& placement) {
    _calls.Record("Offerwall.ShowContent", Quote(placement));
    auto it = _ready.find(placement);
    if (it == _ready.end() || !it->second) return;
    const Outcome outcome = _settings.Outcomes.Next("show");
    if (outcome.Kind == OutcomeKind::Never || outcome.Kind == OutcomeKind::Failure) return;
    it->second = false;
    _queue.Schedule(_settings.Delivery, [this, placement] {
        ContentShown.Invoke(placement);
        _queue.Schedule(_settings.Delivery, [this, placement] { ContentDismissed.Invoke(placement); });
    });
}

}  // namespace platform::sdk
