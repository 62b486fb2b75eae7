#pragma once

#include <exception>
#include <string>

namespace platform::async {

// Raised into an awaiter when what it awaited was cancelled: a wait ended by its token, a task
// whose body let this exception escape, a task stopped by dropping its last handle, or any wait
// still pending when its loop is destroyed. Cancellation is not an error: a forgotten task or a
// routine that ends this way reports nothing.
class OperationCanceledException : public std::exception {
public:
    OperationCanceledException() = default;
    explicit OperationCanceledException(std::string message) : _message(std::move(message)) {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message = "cancelled before it completed";
};

}  // namespace platform::async
