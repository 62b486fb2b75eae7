#pragma once

// The frame rate the game asks of the device.

namespace Corvel::Domain::Services::Host {

class IFrameRate {
public:
    virtual ~IFrameRate() = default;

    virtual void SetTargetFrameRate(int framesPerSecond) = 0;  // <= 0: as fast as possible
};

}  // namespace Corvel::Domain::Services::Host
