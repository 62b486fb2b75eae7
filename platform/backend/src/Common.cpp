#include "Common.h"

#include <openssl/evp.h>
#include <sys/random.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>

namespace platform::backend::detail {

namespace {

std::string FieldMessage(const char* field, const char* what) {
    return std::string("'") + field + "' " + what;
}

}  // namespace

Json ParseBody(const std::string& body) {
    if (body.empty()) return Json::object();
    if (HoldsNul(body))
        Refuse(ErrorCode::InvalidRequest, "request body is not valid JSON (it holds a NUL byte)");
    Json parsed;
    try {
        // The callback only watches the nesting: a body nested deeper than any request needs is
        // refused before it is built.
        parsed = Json::parse(body, [](int depth, Json::parse_event_t, Json&) {
            if (depth > static_cast<int>(limits::MaxJsonDepth)) throw std::out_of_range("depth");
            return true;
        });
    } catch (const std::out_of_range&) {
        Refuse(ErrorCode::InvalidRequest, "request body is nested too deeply");
    } catch (const Json::exception&) {
        Refuse(ErrorCode::InvalidRequest, "request body is not valid JSON");
    }
    if (!parsed.is_object()) Refuse(ErrorCode::InvalidRequest, "request body must be a JSON object");
    return parsed;
}

std::string RequireString(const Json& body, const char* field, std::size_t maxBytes, bool allowEmpty) {
    auto value = OptionalString(body, field, maxBytes);
    if (!value) Refuse(ErrorCode::InvalidRequest, FieldMessage(field, "is required"));
    if (!allowEmpty && value->empty())
        Refuse(ErrorCode::InvalidRequest, FieldMessage(field, "must not be empty"));
    return *value;
}

std::optional<std::string> OptionalString(const Json& body, const char* field, std::size_t maxBytes) {
    const auto it = body.find(field);
    if (it == body.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) Refuse(ErrorCode::InvalidRequest, FieldMessage(field, "must be a string"));
    const auto& text = it->get_ref<const std::string&>();
    if (text.size() > maxBytes) {
        Refuse(ErrorCode::InvalidRequest,
               FieldMessage(field, "is too long") + " (at most " + std::to_string(maxBytes) + " bytes)");
    }
    return text;
}

bool OptionalBool(const Json& body, const char* field, bool fallback) {
    const auto it = body.find(field);
    if (it == body.end() || it->is_null()) return fallback;
    if (!it->is_boolean()) Refuse(ErrorCode::InvalidRequest, FieldMessage(field, "must be true or false"));
    return it->get<bool>();
}

std::optional<std::int64_t> OptionalInteger(const Json& body, const char* field, std::int64_t min,
                                            std::int64_t max) {
    if (!body.contains(field) || body.at(field).is_null()) return std::nullopt;
    return RequireInteger(body, field, min, max);
}

std::int64_t RequireInteger(const Json& body, const char* field, std::int64_t min, std::int64_t max,
                            ErrorCode outOfRange) {
    const auto it = body.find(field);
    if (it == body.end() || it->is_null())
        Refuse(ErrorCode::InvalidRequest, FieldMessage(field, "is required"));
    std::int64_t value = 0;
    if (it->is_number_unsigned()) {
        const auto unsignedValue = it->get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            Refuse(outOfRange, FieldMessage(field, "is out of range"));
        }
        value = static_cast<std::int64_t>(unsignedValue);
    } else if (it->is_number_integer()) {
        value = it->get<std::int64_t>();
    } else {
        Refuse(outOfRange == ErrorCode::InvalidRequest ? ErrorCode::InvalidRequest : outOfRange,
               FieldMessage(field, "must be a whole number"));
    }
    if (value < min || value > max) {
        Refuse(outOfRange, FieldMessage(field, "is out of range") + " (" + std::to_string(min) + " to " +
                               std::to_string(max) + ")");
    }
    return value;
}

std::vector<std::string> OptionalStringList(const Json& body, const char* field, std::size_t maxCount,
                                            std::size_t maxBytes) {
    std::vector<std::string> out;
    const auto it = body.find(field);
    if (it == body.end() || it->is_null()) return out;
    if (!it->is_array()) Refuse(ErrorCode::InvalidRequest, FieldMessage(field, "must be a list of strings"));
    if (it->size() > maxCount) {
        Refuse(ErrorCode::InvalidRequest,
               FieldMessage(field, "has too many entries") + " (at most " + std::to_string(maxCount) + ")");
    }
    for (const auto& entry : *it) {
        if (!entry.is_string())
            Refuse(ErrorCode::InvalidRequest, FieldMessage(field, "must be a list of strings"));
        const auto& text = entry.get_ref<const std::string&>();
        if (text.size() > maxBytes)
            Refuse(ErrorCode::InvalidRequest, FieldMessage(field, "holds a text that is too long"));
        out.push_back(text);
    }
    return out;
}

std::map<std::string, std::string> ReadStringMap(const Json& value, const std::string& what,
                                                 std::size_t maxCount, std::size_t maxKeyBytes,
                                                 std::size_t maxValueBytes) {
    if (!value.is_object()) Refuse(ErrorCode::InvalidRequest, "'" + what + "' must be an object of strings");
    if (value.size() > maxCount) {
        Refuse(ErrorCode::InvalidRequest,
               "'" + what + "' has too many entries (at most " + std::to_string(maxCount) + ")");
    }
    std::map<std::string, std::string> out;
    for (const auto& [key, entry] : value.items()) {
        if (key.empty() || key.size() > maxKeyBytes) {
            Refuse(ErrorCode::InvalidRequest, "'" + what + "' holds an empty or too long key");
        }
        if (!entry.is_string()) Refuse(ErrorCode::InvalidRequest, "'" + what + "' values must be strings");
        const auto& text = entry.get_ref<const std::string&>();
        if (text.size() > maxValueBytes) {
            Refuse(ErrorCode::InvalidRequest, "'" + what + "' holds a value that is too long (at most " +
                                                  std::to_string(maxValueBytes) + " bytes)");
        }
        out.emplace(key, text);
    }
    return out;
}

const Json& RequireArray(const Json& body, const char* field, std::size_t maxCount) {
    const auto it = body.find(field);
    if (it == body.end() || it->is_null())
        Refuse(ErrorCode::InvalidRequest, FieldMessage(field, "is required"));
    if (!it->is_array()) Refuse(ErrorCode::InvalidRequest, FieldMessage(field, "must be a list"));
    if (it->size() > maxCount) {
        Refuse(ErrorCode::InvalidRequest,
               FieldMessage(field, "has too many entries") + " (at most " + std::to_string(maxCount) + ")");
    }
    return *it;
}

std::string RandomHex(std::size_t bytes) {
    std::string raw(bytes, '\0');
    std::size_t filled = 0;
    while (filled < bytes) {
        const ssize_t got = getrandom(raw.data() + filled, bytes - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("the kernel's random generator failed");
        }
        filled += static_cast<std::size_t>(got);
    }
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes * 2);
    for (const char c : raw) {
        const auto b = static_cast<unsigned char>(c);
        out.push_back(Digits[b >> 4]);
        out.push_back(Digits[b & 0x0F]);
    }
    return out;
}

std::string Sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    static constexpr char Digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(static_cast<std::size_t>(length) * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(Digits[digest[i] >> 4]);
        out.push_back(Digits[digest[i] & 0x0F]);
    }
    return out;
}

std::string NowIso8601() {
    const auto now = std::chrono::system_clock::now();
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return buffer;
}

std::string Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform::backend::detail
