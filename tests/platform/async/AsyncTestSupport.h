#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/async/Async.h"
#include "platform/loop/MainLoop.h"

namespace platform::async::testing {

// Where a coroutine was when it ran: the frame number and the loop's phase.
struct Mark {
    std::uint64_t frame;
    loop::Phase phase;
    bool operator==(const Mark&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Mark& m) {
    return os << "{frame " << m.frame << ", " << loop::PhaseName(m.phase) << "}";
}

inline Mark Here(const loop::MainLoop& loop) {
    return Mark{loop.FrameCount(), loop.CurrentPhase()};
}

inline std::vector<std::string> Contexts(const loop::MainLoop& loop) {
    std::vector<std::string> out;
    for (const auto& e : loop.UnhandledErrors())
        out.push_back(e.context);
    return out;
}

struct Boom : std::runtime_error {
    Boom() : std::runtime_error("boom") {}
};

}  // namespace platform::async::testing
