#pragma once

// Shared pieces of the service's implementation: the refusal exception, the readers that turn a
// request body into checked values, ids and tickets, and times.

#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/ErrorCode.h"

namespace platform::backend::detail {

using Json = nlohmann::json;

// Thrown inside an operation to refuse the request; the transaction rolls back.
class OperationError : public std::runtime_error {
public:
    OperationError(ErrorCode code, const std::string& message) : std::runtime_error(message), _code(code) {}
    ErrorCode Code() const { return _code; }

private:
    ErrorCode _code;
};

[[noreturn]] inline void Refuse(ErrorCode code, const std::string& message) {
    throw OperationError(code, message);
}

// Bounds on what a request may carry. Texts are measured in bytes of UTF-8.
namespace limits {
inline constexpr std::size_t MaxJsonDepth = 16;
inline constexpr std::size_t ExternalId = 128;  // device id, custom id, game-services account
inline constexpr std::size_t AuthCode = 2048;
inline constexpr std::size_t TitleId = 64;
inline constexpr std::size_t DataKey = 128;
inline constexpr std::size_t DataValue = std::size_t{100} * 1024;
inline constexpr std::size_t DataKeysPerRequest = 64;
inline constexpr std::size_t CatalogName = 64;
inline constexpr std::size_t ItemId = 64;
inline constexpr std::size_t InstanceId = 64;
inline constexpr std::size_t PlayerId = 64;
inline constexpr std::size_t Annotation = 256;
inline constexpr std::size_t CustomDataKey = 64;
inline constexpr std::size_t CustomDataValue = 4096;
inline constexpr std::size_t CustomDataEntries = 16;
inline constexpr std::size_t ItemsPerRequest = 64;
inline constexpr std::size_t CurrencyCode = 8;
inline constexpr std::size_t StatisticName = 64;
inline constexpr std::int64_t MaxResults = 100;
inline constexpr std::int64_t MaxStartPosition = 1000000;
inline constexpr std::size_t SessionsPerPlayer = 16;
}  // namespace limits

// The JSON reader takes a NUL byte for the end of the text, so that "1\0junk" would read as 1.
// Every reader of JSON text asks this first and treats such a text as malformed.
inline bool HoldsNul(std::string_view text) {
    return text.find('\0') != std::string_view::npos;
}

// Parses a request body (empty text counts as {}); refuses anything but an object of bounded depth,
// and a text holding a NUL byte.
Json ParseBody(const std::string& body);

// Field readers; each refuses with InvalidRequest and a message naming the field.
std::string RequireString(const Json& body, const char* field, std::size_t maxBytes, bool allowEmpty = false);
std::optional<std::string> OptionalString(const Json& body, const char* field, std::size_t maxBytes);
bool OptionalBool(const Json& body, const char* field, bool fallback);
// A whole JSON number; `outOfRange` is the code for a whole number outside [min, max].
std::int64_t RequireInteger(const Json& body, const char* field, std::int64_t min, std::int64_t max,
                            ErrorCode outOfRange = ErrorCode::InvalidRequest);
std::optional<std::int64_t> OptionalInteger(const Json& body, const char* field, std::int64_t min,
                                            std::int64_t max);
std::vector<std::string> OptionalStringList(const Json& body, const char* field, std::size_t maxCount,
                                            std::size_t maxBytes);
// An object whose members are all strings.
std::map<std::string, std::string> ReadStringMap(const Json& value, const std::string& what,
                                                 std::size_t maxCount, std::size_t maxKeyBytes,
                                                 std::size_t maxValueBytes);
const Json& RequireArray(const Json& body, const char* field, std::size_t maxCount);

// Random upper-case hexadecimal text of `bytes` random bytes, from the kernel's generator.
std::string RandomHex(std::size_t bytes);
// SHA-256 of the text, as lower-case hexadecimal.
std::string Sha256Hex(std::string_view text);
// Now, in UTC, as "2024-05-01T12:34:56.789Z".
std::string NowIso8601();

// Compact JSON text that never throws on odd bytes (they are replaced).
std::string Dump(const Json& value);

}  // namespace platform::backend::detail
