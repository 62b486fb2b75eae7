#pragma once

// CORVEL_ASSERT(condition, message): checks an invariant of the project's own code, never a
// caller's misuse of an API (that keeps its typed exception) and never outside input (that gets
// a reported error).

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace platform::core {

// A failed assert calls the current handler with the condition's text, the message and the
// place. The default handler writes one line to standard error and aborts. A replacement handler
// may throw (tests use that to observe an assert); if it returns, the process aborts, so code
// after a failed assert never runs. The handler is process-wide and may be set from any thread.
using AssertHandler = void (*)(const char* condition, const char* message, const char* file, int line);

namespace detail {

inline void DefaultAssertHandler(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s (%s)\n", file, line, message, condition);
    std::fflush(stderr);
}

inline std::atomic<AssertHandler>& AssertHandlerSlot() {
    static std::atomic<AssertHandler> slot{&DefaultAssertHandler};
    return slot;
}

}  // namespace detail

// Installs `handler` (nullptr: the default) and returns the one it replaces.
inline AssertHandler SetAssertHandler(AssertHandler handler) {
    return detail::AssertHandlerSlot().exchange(handler ? handler : &detail::DefaultAssertHandler);
}

[[noreturn]] inline void AssertFailed(const char* condition, const char* message, const char* file,
                                      int line) {
    detail::AssertHandlerSlot().load()(condition, message, file, line);
    std::abort();
}

}  // namespace platform::core

// Compiled in when CORVEL_ASSERTS is defined: the build does so for Debug and for the
// sanitizer and fuzz builds. Elsewhere the condition is not evaluated (it must have no effects).
#if defined(CORVEL_ASSERTS)
#define CORVEL_ASSERT(condition, message) \
    ((condition) ? static_cast<void>(0)   \
                 : ::platform::core::AssertFailed(#condition, message, __FILE__, __LINE__))
#else
#define CORVEL_ASSERT(condition, message) static_cast<void>(sizeof(!(condition)))
#endif
