#pragma once

// The asynchronous operations of the in-app review client: poll IsDone once a frame, then read
// Error and the result. Each operation completes once, on the loop thread.

#include <cstdint>
#include <memory>

namespace platform::sdk {

enum class ReviewErrorCode : std::uint8_t {
    NoError,
    ServiceUnavailable,  // the device has no review service
    NetworkUnavailable,
    InvalidRequest,  // a launch with review info that is unknown or used already
    InternalError,
};
const char* ErrorName(ReviewErrorCode code);

// The token a successful request hands over for one launch.
struct ReviewInfo {
    std::uint64_t Id = 0;
};

template <class T>
class ReviewOperation {
public:
    bool IsDone() const { return _done; }
    ReviewErrorCode Error() const { return _error; }
    // Meaningful once done without error.
    const T& GetResult() const { return _result; }

private:
    friend class ReviewClient;
    bool _done = false;
    ReviewErrorCode _error = ReviewErrorCode::NoError;
    T _result{};
};

}  // namespace platform::sdk
