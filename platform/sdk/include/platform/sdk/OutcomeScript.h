#pragma once

// The outcomes a stand-in gives, per kind of call ("show-rewarded", "purchase", ...).

#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "platform/sdk/Outcome.h"

namespace platform::sdk {

// In a stand-in's settings file (content/sdk/<name>.json), beside the stand-in's own members:
//   "delivery": {"frames": <int >= 0>, "milliseconds": <int >= 0>}     (see DeliveryTiming)
//   "outcomes": {"<call>": <outcome> | [<outcome>, ...]}
// An outcome is a word ("success", "cancel", "failure", "never", "deferred") or an object
// {"outcome": <word>, "code": <int>, "message": <text>}. A single outcome is the call's default; a
// list is queued and the default stays success. A call name the stand-in does not know is refused.
// Threading: the loop thread only, like the stand-ins that own a script.
class OutcomeScript {
public:
    // Replaces the outcome given when the queue of `call` is empty.
    void SetDefault(const std::string& call, Outcome outcome);
    // Appends one outcome for the next call of that name that finds no earlier queued outcome.
    void Queue(const std::string& call, Outcome outcome);
    // Takes the outcome for one call of that name (removing it from the queue when queued).
    //
    // For each call name, queued outcomes are taken first, oldest first, one per call; when the
    // queue of that name is empty, its default answers (every time); without a default, Success. A
    // settings file gives the defaults and may give queues; a test overrides either at any time.
    Outcome Next(const std::string& call);
    // What Next would answer, without taking it.
    Outcome Peek(const std::string& call) const;
    std::size_t Queued(const std::string& call) const;
    // Drops queues and defaults: every call answers Success.
    void Clear();

private:
    std::map<std::string, std::deque<Outcome>> _queues;
    std::map<std::string, Outcome> _defaults;
};

}  // namespace platform::sdk
