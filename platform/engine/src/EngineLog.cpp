#include "platform/engine/EngineLog.h"

#include <cstdio>

namespace platform::engine {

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

EngineLog::EngineLog(std::size_t capacity) : _capacity(capacity == 0 ? 1 : capacity) {}

void EngineLog::Write(Level level, std::string text) {
    std::lock_guard lock(_mutex);
    if (level >= _echo && level != Level::None)
        std::fprintf(stderr, "[engine %s] %s\n", LevelName(level), text.c_str());
    if (_entries.size() == _capacity) _entries.pop_front();
    _entries.push_back(Entry{level, std::move(text)});
}

void EngineLog::SetEchoLevel(Level level) {
    std::lock_guard lock(_mutex);
    _echo = level;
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
