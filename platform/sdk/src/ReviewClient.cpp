/*
 * Plays review requests and launches from scripted settings. Each call is recorded, draws its next
 * outcome by name and returns an operation at once; a queued callback fills that operation in
 * after the configured delivery, unless the outcome is Never. A delivered request puts its id in
 * _unused, and a launch must spend such an id.
 */
#include "platform/sdk/ReviewClient.h"

#include "SettingsReader.h"

namespace platform::sdk {

const char* ErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::ServiceUnavailable:
            return "ServiceUnavailable";
        case ReviewErrorCode::NetworkUnavailable:
            return "NetworkUnavailable";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ReviewErrorCode::InternalError:
            return "InternalError";
    }
    return "InternalError";
}

namespace {

ReviewSettings Read(const detail::SettingsReader& reader) {
    ReviewSettings settings;
    settings.Delivery = reader.Delivery();
    // These names must match the strings passed to Next below; any other key under "outcomes"
    // makes loading throw.
    settings.Outcomes = reader.Outcomes({"request", "launch"});
    return settings;
}

// A scripted code counts only for a failure and only from 1 up to InternalError's value. A failure
// written without a code carries 0 and so reports InternalError.
ReviewErrorCode CodeOf(const Outcome& outcome) {
    if (outcome.Kind == OutcomeKind::Failure && outcome.Code > 0 &&
        outcome.Code <= static_cast<int>(ReviewErrorCode::InternalError)) {
        return static_cast<ReviewErrorCode>(outcome.Code);
    }
    return ReviewErrorCode::InternalError;
}

}  // namespace

ReviewSettings ReviewSettings::Load(const std::string& path) {
    return Read(detail::SettingsReader::FromFile(path));
}

ReviewSettings ReviewSettings::Parse(const std::string& text, const std::string& source) {
    return Read(detail::SettingsReader::FromText(text, source));
}

ReviewClient::ReviewClient(loop::MainLoop& loop, ReviewSettings settings)
    : _settings(std::move(settings)), _queue(loop) {}

std::shared_ptr<const ReviewOperation<ReviewInfo>> ReviewClient::RequestReviewFlow() {
    _calls.Record("Review.RequestReviewFlow");
    auto operation = std::make_shared<ReviewOperation<ReviewInfo>>();
    // Drawn at call time, not at delivery, so outcomes are used up in the order of the calls.
    const Outcome outcome = _settings.Outcomes.Next("request");
    if (outcome.Kind == OutcomeKind::Never) return operation;
    _queue.Schedule(_settings.Delivery, [this, operation, outcome] {
        if (Succeeds(outcome)) {
            operation->_result = ReviewInfo{_nextInfo++};
            // The id becomes launchable only now, on delivery.
            _unused.insert(operation->_result.Id);
        } else {
            operation->_error = CodeOf(outcome);
        }
        operation->_done = true;
    });
    return operation;
}

std::shared_ptr<const ReviewOperation<bool>> ReviewClient::LaunchReviewFlow(const ReviewInfo& info) {
    _calls.Record("Review.LaunchReviewFlow", "info=" + std::to_string(info.Id));
    auto operation = std::make_shared<ReviewOperation<bool>>();
    // The erase both checks and spends the id, so a second launch with the same info is refused. A
    // refusal returns before Next and uses up no "launch" outcome.
    if (_unused.erase(info.Id) == 0) {
        _queue.Schedule(_settings.Delivery, [operation] {
            operation->_error = ReviewErrorCode::InvalidRequest;
            operation->_done = true;
        });
        return operation;
    }
    const Outcome outcome = _settings.Outcomes.Next("launch");
    if (outcome.Kind == OutcomeKind::Never) return operation;
    _queue.Schedule(_settings.Delivery, [operation, outcome] {
        if (outcome.Kind == OutcomeKind::Failure) {
            operation->_error = CodeOf(outcome);
        } else {
            // A cancel finishes with result false rather than an error; success and deferred both
            // give true.
            operation->_result = outcome.Kind != OutcomeKind::Cancel;
        }
        operation->_done = true;
    });
    return operation;
}

}  // namespace platform::sdk
