/*
 * Keeps the latest engine messages in a bounded queue and echoes new ones to a console sink, or to
 * stderr without one, and also to a file when one is open. Write passes a message through Echo,
 * which filters by level and drops repeats, and then stores it whatever Echo decided. The queue,
 * the settings and the file share one mutex, and it stays locked while the sink runs, so a sink
 * must not call back into the log it serves.
 */
#include "platform/engine/EngineLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/Assert.h"

namespace platform::engine {

namespace {

// The log whose console sink this thread is running, if any: the sink runs under that log's lock,
// so a write from it to the same log would wait for itself.
thread_local const EngineLog* echoingLog = nullptr;

// Puts the earlier mark back instead of clearing it, also when the sink throws. If log A's sink
// writes to log B, the mark is A again once B's sink returns, so the check in Write still holds
// for A.
struct EchoingMark {
    const EngineLog* previous;
    explicit EchoingMark(const EngineLog* log) : previous(echoingLog) { echoingLog = log; }
    ~EchoingMark() { echoingLog = previous; }
};

}  // namespace

const char* LevelName(EngineLog::Level level) {
    switch (level) {
        case EngineLog::Level::Info:
            return "info";
        case EngineLog::Level::Warning:
            return "warning";
        case EngineLog::Level::Error:
            return "error";
        case EngineLog::Level::None:
            return "none";
    }
    return "?";
}

namespace {
constexpr std::size_t RememberedEchoes = 10000;
}

// A capacity of 0 becomes 1, since Write pops the front of a full queue and an empty one has no
// front.
EngineLog::EngineLog(std::size_t capacity) : _capacity(capacity == 0 ? 1 : capacity) {}

EngineLog::~EngineLog() {
    if (_file != nullptr) std::fclose(_file);
}

void EngineLog::Echo(Level level, const std::string& text) {
    if (level < _echo || level == Level::None) return;
    // Forgetting the whole set at the limit bounds its memory; a text echoed earlier can then
    // appear once more.
    if (_echoed.size() >= RememberedEchoes) _echoed.clear();
    // The level is part of the key, so the same text as a warning and as an error is echoed once
    // for each.
    if (!_echoed.insert(std::string(LevelName(level)) + ' ' + text).second) return;
    if (_console) {
        const EchoingMark mark(this);
        _console(level, text);
    } else {
        std::fprintf(stderr, "[engine %s] %s\n", LevelName(level), text.c_str());
    }
    if (_file != nullptr) {
        std::fprintf(_file, "[engine %s] %s\n", LevelName(level), text.c_str());
        std::fflush(_file);
    }
}

void EngineLog::Write(Level level, std::string text) {
    CORVEL_ASSERT(echoingLog != this, "the engine log's console sink wrote to the log it serves");
    std::lock_guard lock(_mutex);
    Echo(level, text);
    if (_entries.size() == _capacity) _entries.pop_front();
    _entries.push_back(Entry{level, std::move(text)});
}

void EngineLog::SetEchoLevel(Level level) {
    std::lock_guard lock(_mutex);
    _echo = level;
}

void EngineLog::SetConsole(ConsoleSink sink) {
    std::lock_guard lock(_mutex);
    _console = std::move(sink);
}

bool EngineLog::OpenFile(const std::filesystem::path& file) {
    std::string failure;
    {
        std::lock_guard lock(_mutex);
        if (_file != nullptr) std::fclose(_file);
        _file = std::fopen(file.c_str(), "a");
        if (_file != nullptr) return true;
        failure = "the log file " + file.string() + " cannot be opened: " + std::strerror(errno);
    }
    // Write locks the mutex itself, so the block above has to release it first.
    Write(Level::Warning, std::move(failure));
    return false;
}

std::vector<EngineLog::Entry> EngineLog::Entries() const {
    std::lock_guard lock(_mutex);
    return {_entries.begin(), _entries.end()};
}

std::vector<EngineLog::Entry> EngineLog::Take() {
    std::lock_guard lock(_mutex);
    std::vector<Entry> out(std::make_move_iterator(_entries.begin()),
                           std::make_move_iterator(_entries.end()));
    _entries.clear();
    return out;
}

// Empties the stored entries only; texts already echoed stay suppressed.
void EngineLog::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

bool EngineLog::Contains(std::string_view fragment, Level minLevel) const {
    std::lock_guard lock(_mutex);
    for (const auto& e : _entries)
        if (e.level >= minLevel && e.text.find(fragment) != std::string::npos) return true;
    return false;
}

std::size_t EngineLog::Count(Level minLevel) const {
    std::lock_guard lock(_mutex);
    std::size_t n = 0;
    for (const auto& e : _entries)
        if (e.level >= minLevel) ++n;
    return n;
}

}  // namespace platform::engine
