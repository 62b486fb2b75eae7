#pragma once

// Whether the device can reach the internet now. Answers at once (no wait); when the answer is no,
// the no-internet window is on screen by the time it returns. Main thread only.

namespace Corvel::Domain::Services::InternetChecker {

class ICheckInternet {
public:
    virtual ~ICheckInternet() = default;

    virtual bool CheckIfInternet() = 0;
};

}  // namespace Corvel::Domain::Services::InternetChecker
