#pragma once

// The platform parser beside nlohmann::json reading the same text directly: what each accepts,
// the values each reads, and the reason each gives for a refusal, in forms that compare exactly.
// Shared by the parser tests and the parser fuzzer.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Document.h"
#include "platform/json/JsonError.h"
#include "platform/json/Tree.h"

namespace platform::json::testing {

// A text's values as one string of events in text order, repeated keys included: n, t, f, i<int>,
// u<unsigned>, d<text of a float>, s<size>:<bytes>, k<size>:<bytes>, { } [ ].
class EventLog {
public:
    using Json = nlohmann::ordered_json;

    bool null() { return Add("n"); }
    bool boolean(bool value) { return Add(value ? "t" : "f"); }
    bool number_integer(Json::number_integer_t value) { return Add("i" + std::to_string(value) + ";"); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add("u" + std::to_string(value) + ";"); }
    bool number_float(Json::number_float_t /*value*/, const std::string& text) {
        return Add("d" + text + ";");
    }
    bool string(std::string& value) { return Add(Sized('s', value)); }
    bool binary(Json::binary_t& /*value*/) { return false; }
    bool key(std::string& name) { return Add(Sized('k', name)); }
    bool start_object(std::size_t /*size*/) { return Open("{"); }
    bool end_object() { return Close("}"); }
    bool start_array(std::size_t /*size*/) { return Open("["); }
    bool end_array() { return Close("]"); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& error) {
        if (_reason.empty()) _reason = ReasonOf(error.what());
        return false;
    }

    static std::string Sized(char kind, std::string_view bytes) {
        return kind + std::to_string(bytes.size()) + ":" + std::string(bytes);
    }
    // The library's message without its bracketed error code.
    static std::string ReasonOf(std::string_view message) {
        if (!message.empty() && message.front() == '[') {
            const auto close = message.find("] ");
            if (close != std::string_view::npos) message.remove_prefix(close + 2);
        }
        return std::string(message);
    }

    const std::string& Log() const { return _log; }
    const std::string& Reason() const { return _reason; }

private:
    bool Add(const std::string& event) {
        _log += event;
        return true;
    }
    bool Open(const char* event) {
        if (++_depth > Document::MaxDepth) {
            if (_reason.empty())
                _reason = "nested deeper than " + std::to_string(Document::MaxDepth) + " levels";
            return false;
        }
        return Add(event);
    }
    bool Close(const char* event) {
        --_depth;
        return Add(event);
    }

    std::string _log;
    std::string _reason;
    std::size_t _depth = 0;
};

// What nlohmann reads in a text (with the depth limit of a Document), or nothing and the reason.
struct Reference {
    std::optional<std::string> events;
    std::string reason;
};

inline Reference NlohmannReads(std::string_view text) {
    EventLog log;
    Reference reference;
    bool accepted = false;
    try {
        accepted = nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &log);
    } catch (const nlohmann::json::exception& error) {
        reference.reason = EventLog::ReasonOf(error.what());
        return reference;
    }
    if (accepted) {
        reference.events = log.Log();
    } else {
        reference.reason = log.Reason();
    }
    return reference;
}

inline void AppendEvents(const Value& value, std::string& log) {
    switch (value.Type()) {
        case ValueType::Null:
            log += "n";
            break;
        case ValueType::Bool:
            log += value.Bool() ? "t" : "f";
            break;
        case ValueType::Integer:
            log += "i" + std::to_string(value.Integer()) + ";";
            break;
        case ValueType::Unsigned:
            log += "u" + std::to_string(value.Unsigned()) + ";";
            break;
        case ValueType::Float:
            log += "d" + std::string(value.Text()) + ";";
            break;
        case ValueType::String:
            log += EventLog::Sized('s', value.Text());
            break;
        case ValueType::Array:
            log += "[";
            value.ForEachElement([&](const Value& element) { AppendEvents(element, log); });
            log += "]";
            break;
        case ValueType::Object:
            log += "{";
            value.ForEachMember([&](std::string_view key, const Value& member) {
                log += EventLog::Sized('k', key);
                AppendEvents(member, log);
            });
            log += "}";
            break;
    }
}

inline std::string DocumentEvents(const Document& document) {
    std::string log;
    AppendEvents(document.Root(), log);
    return log;
}

// Equal in every detail: the same kinds (an unsigned 1 is not an integer 1), the same bits of
// every float (0.0 is not -0.0), the same members in the same order.
template <class Json>
bool SameTree(const Json& a, const Json& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case nlohmann::json::value_t::number_float:
            return std::bit_cast<std::uint64_t>(a.template get<double>()) ==
                   std::bit_cast<std::uint64_t>(b.template get<double>());
        case nlohmann::json::value_t::array:
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (!SameTree(a[i], b[i])) return false;
            }
            return true;
        case nlohmann::json::value_t::object: {
            if (a.size() != b.size()) return false;
            auto x = a.begin();
            auto y = b.begin();
            for (; x != a.end(); ++x, ++y) {
                if (x.key() != y.key() || !SameTree(x.value(), y.value())) return false;
            }
            return true;
        }
        default:
            return a == b;
    }
}

// Where the platform parser and nlohmann part on a text, in words; empty when they agree: on
// whether it is JSON, on its values, and on the reason for a refusal ("malformed JSON: " and the
// reason for a Document, the reason alone for the trees). A text with a NUL byte is the
// platform's own refusal and is not compared.
inline std::string Disagreement(std::string_view text) {
    const Reference reference = NlohmannReads(text);
    std::string found;
    try {
        const Document document = Parse(text);
        if (!reference.events) {
            found += "the document took what nlohmann refuses (" + reference.reason + "); ";
        } else if (DocumentEvents(document) != *reference.events) {
            found += "the document reads " + DocumentEvents(document) + " where nlohmann reads " +
                     *reference.events + "; ";
        }
    } catch (const JsonError& error) {
        if (reference.events) {
            found += std::string("the document refused what nlohmann takes: ") + error.what() + "; ";
        } else if (error.what() != "malformed JSON: " + reference.reason) {
            found += std::string("the document says ") + error.what() + " where nlohmann says " +
                     reference.reason + "; ";
        }
    }
    const auto compareTree = [&](const char* name, auto parseOurs, auto parseTheirs) {
        try {
            const auto ours = parseOurs(text);
            if (!reference.events) {
                found += std::string(name) + " took what nlohmann refuses; ";
            } else if (!SameTree(ours, parseTheirs(text))) {
                found += std::string(name) + " reads " + ours.dump() + " where nlohmann reads " +
                         parseTheirs(text).dump() + "; ";
            }
        } catch (const JsonError& error) {
            if (reference.events) {
                found += std::string(name) + " refused what nlohmann takes: " + error.what() + "; ";
            } else if (error.what() != reference.reason) {
                found += std::string(name) + " says " + error.what() + " where nlohmann says " +
                         reference.reason + "; ";
            }
        }
    };
    compareTree(
        "the ordered tree", [](std::string_view t) { return ParseOrderedTree(t); },
        [](std::string_view t) { return nlohmann::ordered_json::parse(t.begin(), t.end()); });
    compareTree(
        "the tree", [](std::string_view t) { return ParseTree(t); },
        [](std::string_view t) { return nlohmann::json::parse(t.begin(), t.end()); });
    return found;
}

}  // namespace platform::json::testing
