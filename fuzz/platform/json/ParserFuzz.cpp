// Runs the platform parser and nlohmann::json over the same arbitrary text: both must take the
// same texts, read the same values from them and give the same reason for a refusal.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ParseEvents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A NUL byte is the platform's own refusal, which the flavour fuzzers cover.
    if (text.find('\0') != std::string_view::npos) return 0;
    const std::string disagreement = platform::json::testing::Disagreement(text);
    if (!disagreement.empty()) {
        std::fprintf(stderr, "%s\n", disagreement.c_str());
        std::abort();
    }
    return 0;
}
