#pragma once

// A source of whole random numbers, so draws can be scripted in tests.

namespace Corvel::Shared {

class IRandom {
public:
    virtual ~IRandom() = default;
    // A number from minInclusive to maxExclusive - 1, each equally likely; minInclusive when the
    // range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

}  // namespace Corvel::Shared
