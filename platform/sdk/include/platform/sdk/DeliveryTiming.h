#pragma once

// How long a stand-in takes before its answer reaches the system.

namespace platform::sdk {

// An answer is due once BOTH have passed since the call: `Frames` frames (counted by the loop's
// FrameCount) and `Milliseconds` of real (unscaled) time, so it keeps coming while the time scale
// is 0, as an outside service's would. {0, 0} still never answers inside the call: it comes in
// the loop's next Continuations walk. Negative values count as 0.
struct DeliveryTiming {
    int Frames = 1;
    int Milliseconds = 0;  // real time

    bool operator==(const DeliveryTiming&) const = default;
};

}  // namespace platform::sdk
