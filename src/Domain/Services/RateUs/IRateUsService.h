#pragma once

// The in-app review prompt. ShowRateUs returns at once; the review flow runs on by itself and its
// errors are only logged, so the caller learns nothing. Main thread only.

namespace Corvel::Domain::Services::RateUs {

class IRateUsService {
public:
    virtual ~IRateUsService() = default;

    virtual void ShowRateUs() = 0;
};

}  // namespace Corvel::Domain::Services::RateUs
