#pragma once

// The bot's trace: one readable line per thing it sees or does, stamped with the run's real time
// in the same form as the screen reporter's lines, so the two read as one story.

#include <cstdio>
#include <string>

namespace platform::loop {
class MainLoop;
}

namespace corvel::bot {

class Trace {
public:
    // out may be null: nothing is printed (the lines are still kept as the last one).
    Trace(std::FILE* out, const platform::loop::MainLoop& loop) : _out(out), _loop(&loop) {}

    void Say(const std::string& line);
    const std::string& Last() const { return _last; }
    int Lines() const { return _lines; }

private:
    std::FILE* _out;
    const platform::loop::MainLoop* _loop;
    std::string _last;
    int _lines = 0;
};

}  // namespace corvel::bot
