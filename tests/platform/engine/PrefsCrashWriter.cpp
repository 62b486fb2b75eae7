// Helper of the preferences crash test: saves a growing store in a loop until it is killed.
//   platform_engine_prefs_writer <folder> <profile> <saves-before-signal> <signal-fd>
// After the given number of saves it writes one byte to the signal descriptor and goes on saving
// much larger stores, so that the kill that follows lands in the middle of a write.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/engine/Preferences.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <folder> <profile> <saves-before-signal> <signal-fd>\n", argv[0]);
        return 2;
    }
    platform::engine::Preferences prefs(argv[1], argv[2]);
    const int signalAfter = std::atoi(argv[3]);
    const int fd = std::atoi(argv[4]);
    for (int generation = 1;; ++generation) {
        const std::size_t size = generation <= signalAfter ? 4096 : 8 * 1024 * 1024;
        prefs.SetInt("generation", generation);
        prefs.SetFloat("ratio", static_cast<float>(generation) * 0.5f);
        prefs.SetString("payload", std::string(size, static_cast<char>('a' + generation % 26)));
        if (!prefs.Save()) return 1;
        if (generation == signalAfter) {
            const char ready = 'R';
            if (::write(fd, &ready, 1) != 1) return 1;
        }
    }
}
