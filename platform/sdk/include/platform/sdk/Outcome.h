#pragma once

// What a stand-in answers to one call: the roads an outside service can take.

#include <cstdint>
#include <string>

namespace platform::sdk {

enum class OutcomeKind : std::uint8_t {
    Success,   // the call goes through
    Cancel,    // the player backed out (closed the ad early, left the store dialog, ...)
    Failure,   // the service refused; Code and Message say why
    Never,     // no answer at all: the callback is never delivered
    Deferred,  // purchases: payment is pending and settles later; elsewhere it counts as Success
};

// The lower-case word used in settings files and call logs: "success", "cancel", "failure",
// "never", "deferred".
const char* OutcomeName(OutcomeKind kind);

struct Outcome {
    OutcomeKind Kind = OutcomeKind::Success;
    int Code = 0;         // meaning is the SDK's own (a failure reason, an error code); 0 when unused
    std::string Message;  // free text for failures; empty otherwise

    static Outcome Success() { return Outcome{}; }
    static Outcome Cancel() { return Outcome{OutcomeKind::Cancel, 0, {}}; }
    static Outcome Never() { return Outcome{OutcomeKind::Never, 0, {}}; }
    static Outcome Deferred() { return Outcome{OutcomeKind::Deferred, 0, {}}; }
    static Outcome Failure(int code, std::string message = {}) {
        return Outcome{OutcomeKind::Failure, code, std::move(message)};
    }

    bool operator==(const Outcome&) const = default;
};

// Whether the call goes through: Success, or Deferred where the stand-in has no deferral.
inline bool Succeeds(const Outcome& outcome) {
    return outcome.Kind == OutcomeKind::Success || outcome.Kind == OutcomeKind::Deferred;
}

// "success", "failure(3: no fill)", ... for call logs and test messages.
std::string ToString(const Outcome& outcome);

}  // namespace platform::sdk
