// Runs RuntimeJson's reader over arbitrary text, for every record shape, checking that what it
// accepts survives a write and a second read unchanged.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzRecords.h"
#include "platform/json/RuntimeJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Flavour = platform::json::RuntimeJson;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzzjson::ReadWriteRead<Flavour, fuzzjson::Settings>(text);
    fuzzjson::ReadWriteRead<Flavour, fuzzjson::Progress>(text);
    fuzzjson::ReadWriteRead<Flavour, fuzzjson::Tree>(text);
    fuzzjson::ReadWriteRead<Flavour, fuzzjson::Tables>(text);
    fuzzjson::ReadWriteRead<Flavour, std::vector<fuzzjson::Entry>>(text);
    return 0;
}
