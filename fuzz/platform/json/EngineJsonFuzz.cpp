// Runs EngineJson's reader over arbitrary text, for every record shape, checking that what it
// accepts survives a write and a second read unchanged.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzRecords.h"
#include "platform/json/EngineJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Flavour = platform::json::EngineJson;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzzjson::ReadWriteRead<Flavour, fuzzjson::Settings>(text);
    fuzzjson::ReadWriteRead<Flavour, fuzzjson::Progress>(text);
    fuzzjson::ReadWriteRead<Flavour, fuzzjson::Tree>(text);
    return 0;
}
