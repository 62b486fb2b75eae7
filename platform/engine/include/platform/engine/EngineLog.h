#pragma once

// The engine's own log: the trace lines scene components write "to the engine's log", and what the
// engine itself reports (a message without receiver, an exception in a callback, bad data, a
// corrupt preferences file). Distinct from the game's IDebugService, which discards what it gets.
//
// Entries are kept in memory (the most recent `capacity`, 10000 by default) so tests can read them,
// and echoed to stderr from a chosen level up (warnings by default; Level::None echoes nothing).
// Thread-safe: workers (asset loading) may log too.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {

class EngineLog {
public:
    enum class Level : std::uint8_t { Info, Warning, Error, None };

    struct Entry {
        Level level;
        std::string text;
    };

    explicit EngineLog(std::size_t capacity = 10000);

    void Log(std::string text) { Write(Level::Info, std::move(text)); }
    void LogWarning(std::string text) { Write(Level::Warning, std::move(text)); }
    void LogError(std::string text) { Write(Level::Error, std::move(text)); }
    void Write(Level level, std::string text);

    void SetEchoLevel(Level level);

    std::vector<Entry> Entries() const;
    std::vector<Entry> Take();  // the entries, leaving the log empty
    void Clear();
    // Whether some entry of at least `minLevel` contains `fragment`.
    bool Contains(std::string_view fragment, Level minLevel = Level::Info) const;
    std::size_t Count(Level minLevel = Level::Info) const;

private:
    mutable std::mutex _mutex;
    std::deque<Entry> _entries;
    std::size_t _capacity;
    Level _echo = Level::Warning;
};

const char* LevelName(EngineLog::Level level);

}  // namespace platform::engine
