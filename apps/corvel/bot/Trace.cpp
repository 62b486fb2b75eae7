/*
 * Records and counts every line before checking the output, and flushes each line it prints.
 */
#include "Trace.h"

#include "platform/loop/MainLoop.h"

namespace corvel::bot {

void Trace::Say(const std::string& line) {
    _last = line;
    ++_lines;
    if (_out == nullptr) return;
    std::fprintf(_out, "[%7.2f] bot: %s\n", _loop->RealTime(), line.c_str());
    std::fflush(_out);
}

}  // namespace corvel::bot
