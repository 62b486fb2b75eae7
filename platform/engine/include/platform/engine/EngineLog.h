#pragma once

// The engine's own log: the trace lines scene components write "to the engine's log", and what the
// engine itself reports (a message without receiver, an exception in a callback, bad data, a
// corrupt preferences file). Distinct from the game's IDebugService, which discards what it gets.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace platform::engine {

// Entries are kept in memory (the most recent `capacity`, 10000 by default) so tests can read them,
// and echoed from a chosen level up (warnings by default; Level::None echoes nothing) to the
// console (stderr, or the sink given to SetConsole) and, once OpenFile has named one, to a log file
// (appended, flushed per line), each as "[engine <level>] <text>".
// Each echo is said once: a text already echoed at its level is kept in Entries again but not
// echoed again, so a fault met every frame does not flood the console. (Up to 10000 distinct texts
// are remembered; past that the memory starts afresh.)
// Thread-safe: workers (asset loading, the backend) may log too. The console sink runs under the
// log's lock, on the logging thread: it must not write to this log.
class EngineLog {
public:
    enum class Level : std::uint8_t { Info, Warning, Error, None };

    struct Entry {
        Level level;
        std::string text;
    };

    // Where echoed lines go instead of stderr: the level and the text, without the prefix.
    using ConsoleSink = std::function<void(Level level, const std::string& text)>;

    explicit EngineLog(std::size_t capacity = 10000);
    ~EngineLog();
    EngineLog(const EngineLog&) = delete;
    EngineLog& operator=(const EngineLog&) = delete;

    void Log(std::string text) { Write(Level::Info, std::move(text)); }
    void LogWarning(std::string text) { Write(Level::Warning, std::move(text)); }
    void LogError(std::string text) { Write(Level::Error, std::move(text)); }
    void Write(Level level, std::string text);

    void SetEchoLevel(Level level);
    // Null: stderr again.
    void SetConsole(ConsoleSink sink);
    // Echoes go to `file` too from now on (created when missing, appended to; a later call moves
    // them to another file). A file that cannot be opened is said on the console and the log goes
    // on without one; answers whether it is open.
    bool OpenFile(const std::filesystem::path& file);

    std::vector<Entry> Entries() const;
    std::vector<Entry> Take();  // the entries, leaving the log empty
    void Clear();
    // Whether some entry of at least `minLevel` contains `fragment`.
    bool Contains(std::string_view fragment, Level minLevel = Level::Info) const;
    std::size_t Count(Level minLevel = Level::Info) const;

private:
    void Echo(Level level, const std::string& text);  // under _mutex

    mutable std::mutex _mutex;
    std::deque<Entry> _entries;
    std::size_t _capacity;
    Level _echo = Level::Warning;
    ConsoleSink _console;
    std::FILE* _file = nullptr;
    std::unordered_set<std::string> _echoed;  // level name + text of every line echoed
};

const char* LevelName(EngineLog::Level level);

}  // namespace platform::engine
