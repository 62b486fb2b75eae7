#pragma once

// The length of the current frame in game seconds (scaled by the time scale, so 0 while game time
// stands still), for timers that count down frame by frame.

namespace Corvel::Domain::Services::Host {

class IFrameTime {
public:
    virtual ~IFrameTime() = default;

    virtual float DeltaTime() const = 0;
};

}  // namespace Corvel::Domain::Services::Host
