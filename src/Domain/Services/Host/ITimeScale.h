#pragma once

// How fast game time runs: 0 stops it (pop-ups, advertisements, purchases), 1 is normal speed. Real
// time, and the waits measured in it, are not affected.

namespace Corvel::Domain::Services::Host {

class ITimeScale {
public:
    virtual ~ITimeScale() = default;

    virtual void SetTimeScale(float scale) = 0;  // negative values count as 0
};

}  // namespace Corvel::Domain::Services::Host
