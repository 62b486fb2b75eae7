/*
 * Holds string, int and float settings in memory and keeps them in one JSON file per profile. The
 * constructor loads the file, getters and setters work on memory under a mutex, and Save writes. A
 * file that cannot be read is left alone, and changed keys are noted until Save can read it and
 * merge them in. A file that reads but is malformed is moved aside in favour of an empty store.
 * Load, ReadStore, Touch and RetryUnreadableStore take no lock: they run in the constructor or
 * with the mutex held.
 */
#include "platform/engine/Preferences.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "AtomicFile.h"
#include "platform/engine/EngineLog.h"
#include "platform/json/JsonError.h"
#include "platform/json/Tree.h"

namespace platform::engine {

namespace {
using Json = nlohmann::ordered_json;
constexpr int FormatVersion = 1;

// JSON has no number for NaN or the infinities, so these are stored as strings. Any other float
// widens to double without loss and reads back as the same value.
Json FloatToJson(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    return static_cast<double>(f);
}

// Reverses FloatToJson; on false, `out` is left as it was. Whole numbers are accepted too, so
// {"float": 3} reads as 3.0.
bool FloatFromJson(const Json& j, float& out) {
    if (j.is_number()) {
        const double d = j.get<double>();
        // A finite number beyond the float range has no float value: the store is corrupt.
        if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
        out = static_cast<float>(d);
        return true;
    }
    if (!j.is_string()) return false;
    const auto& s = j.get_ref<const std::string&>();
    if (s == "nan")
        out = std::numeric_limits<float>::quiet_NaN();
    else if (s == "inf")
        out = std::numeric_limits<float>::infinity();
    else if (s == "-inf")
        out = -std::numeric_limits<float>::infinity();
    else
        return false;
    return true;
}
}  // namespace

// The name becomes a file name, so the permitted characters leave out '.' and '/': "../a" is
// refused and the store stays inside its folder.
bool Preferences::IsValidProfileName(std::string_view profile) {
    if (profile.empty() || profile.size() > 64) return false;
    for (const char c : profile) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

Preferences::Preferences(std::filesystem::path folder, const std::string& profile, EngineLog* log)
    : _folder(std::move(folder)), _log(log) {
    if (!IsValidProfileName(profile))
        throw std::invalid_argument("profile name '" + profile +
                                    "' may hold only letters, digits, '-' and '_'");
    _file = _folder / (profile + ".json");
    Load();
}

Preferences::~Preferences() = default;

// Without a log the text is dropped; callers still have Save's result and StoreProblem.
void Preferences::Report(const std::string& text) const {
    if (_log != nullptr) {
        _log->LogError(text);
    }
}

void Preferences::Load() {
    std::error_code ec;
    // A temporary file left by a crash mid-save is never the store; the store is the renamed file.
    std::filesystem::remove(std::filesystem::path(_file.string() + ".tmp"), ec);
    Values values;
    const ReadOutcome outcome = ReadStore(values);
    // In the other outcomes the values stay empty. Absent and Corrupt count as a fresh store,
    // while Unreadable sets the flag that makes Touch note keys and Save try the file again.
    if (outcome == ReadOutcome::Read) _values = std::move(values);
    _unreadable = outcome == ReadOutcome::Unreadable;
}

// Fills `values` only when the outcome is Read. Runs at load and again from Save while the store
// is unreadable, so it reports a lasting problem each time.
Preferences::ReadOutcome Preferences::ReadStore(Values& values) {
    std::error_code ec;
    // A file that is simply missing sets no error code; `ec` means that the question could not be
    // answered.
    const bool exists = std::filesystem::exists(_file, ec);
    std::string text;
    std::string problem;
    if (ec) {
        // Not even knowing whether the store exists (a folder without permission) is no reason to
        // take it for absent and write over it later.
        _problem = "the preferences file " + _file.string() + " cannot be reached (" + ec.message() +
                   "); it is left as it is and not overwritten";
        Report(_problem);
        return ReadOutcome::Unreadable;
    }
    if (!exists) return ReadOutcome::Absent;
    if (std::string error; !detail::ReadWholeFile(_file, text, error)) {
        // A store that cannot be opened or read (no file descriptors left, no permission, an I/O
        // error) may be whole: it is kept untouched, and saves wait until it can be read.
        _problem = "the preferences file " + _file.string() + " cannot be read (" + error +
                   "); it is left as it is and not overwritten";
        Report(_problem);
        return ReadOutcome::Unreadable;
    }
    Json doc;
    bool valid = true;
    try {
        doc = json::ParseOrderedTree(text);
    } catch (const json::JsonError&) {
        valid = false;
    }
    if (!valid) {
        problem = text.empty()                           ? "the file is empty"
                  : text.find('\0') != std::string::npos ? "the file holds a NUL byte"
                                                         : "the file is not valid JSON";
    } else if (!doc.is_object() || !doc.contains("values") || !doc["values"].is_object()) {
        problem = "the file is not a preferences store";
    } else {
        // The first malformed value ends the loop and rejects the whole file, so a store is never
        // taken over in part.
        for (auto it = doc["values"].begin(); it != doc["values"].end() && problem.empty(); ++it) {
            const Json& v = it.value();
            // One of {"string": ...}, {"int": ...} or {"float": ...}; anything else is malformed.
            const bool single = v.is_object() && v.size() == 1;
            if (single && v.contains("string") && v["string"].is_string()) {
                values.emplace(it.key(), v["string"].get<std::string>());
            } else if (single && v.contains("int") && v["int"].is_number_integer() &&
                       (v["int"].is_number_unsigned()
                            ? v["int"].get<std::uint64_t>() <=
                                  static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                            : v["int"].get<std::int64_t>() >= std::numeric_limits<int>::min()) &&
                       v["int"].get<std::int64_t>() <= std::numeric_limits<int>::max()) {
                // Only values that fit an int get here. Unsigned ones are compared as unsigned
                // before the conversion, where a huge value could turn negative: 3000000000 fails
                // that test, while -5 takes the signed one.
                values.emplace(it.key(), static_cast<int>(v["int"].get<std::int64_t>()));
            } else if (float f = 0; single && v.contains("float") && FloatFromJson(v["float"], f)) {
                values.emplace(it.key(), f);
            } else {
                problem = "the value of '" + it.key() + "' is malformed";
            }
        }
    }
    if (problem.empty()) return ReadOutcome::Read;
    // Entries read before the bad one are dropped as well.
    values.clear();
    const auto aside = detail::FreeSiblingName(_file, "corrupt");
    std::filesystem::rename(_file, aside, ec);
    Report("Preferences file " + _file.string() + " is corrupt (" + problem + "); " +
           (ec ? "it could not be moved aside (" + ec.message() + ")" : "moved it to " + aside.string()) +
           " and started an empty store");
    return ReadOutcome::Corrupt;
}

// Marks the store as changed. The key is needed only while the file is unread, because otherwise
// _values already holds the whole store.
void Preferences::Touch(std::string_view key) {
    _dirty = true;
    if (_unreadable) _touched.emplace(key);
}

// Reads the file again and lays this run's changes over it. If it holds a=1, b=2 and c=3, and this
// run deleted a and set b to 5, the result is b=5 and c=3. On false nothing in memory but the
// problem text has changed.
bool Preferences::RetryUnreadableStore() {
    Values stored;
    switch (ReadStore(stored)) {
        case ReadOutcome::Unreadable:
            return false;
        case ReadOutcome::Absent:
        case ReadOutcome::Corrupt:
            stored.clear();
            break;
        case ReadOutcome::Read:
            break;
    }
    // What this run changed goes over what the store held; everything else keeps the stored value.
    if (_clearedWhileUnreadable) stored.clear();
    for (const auto& key : _touched) {
        const auto mine = _values.find(key);
        // A noted key without a value here was deleted in this run, so the stored one must go too.
        if (mine == _values.end()) {
            const auto theirs = stored.find(key);
            if (theirs != stored.end()) stored.erase(theirs);
        } else {
            stored.insert_or_assign(key, mine->second);
        }
    }
    // From here on the getters also find stored values for which they returned the default until
    // now.
    _values = std::move(stored);
    _touched.clear();
    _clearedWhileUnreadable = false;
    _unreadable = false;
    _problem.clear();
    return true;
}

bool Preferences::HasKey(std::string_view key) const {
    std::lock_guard lock(_mutex);
    return _values.find(key) != _values.end();
}

// A value of another type counts as missing, with no conversion: after SetInt("v", 3),
// GetString("v", "x") returns "x". GetInt and GetFloat follow the same rule.
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(_mutex);
    const auto it = _values.find(key);
    if (it == _values.end() || !std::holds_alternative<std::string>(it->second))
        return std::string(defaultValue);
    return std::get<std::string>(it->second);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(_mutex);
    const auto it = _values.find(key);
    if (it == _values.end() || !std::holds_alternative<int>(it->second)) return defaultValue;
    return std::get<int>(it->second);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(_mutex);
    const auto it = _values.find(key);
    if (it == _values.end() || !std::holds_alternative<float>(it->second)) return defaultValue;
    return std::get<float>(it->second);
}

// Replaces the type along with the value, so a key has one type at a time. As in the other
// setters, writing an equal value still marks the store as changed.
void Preferences::SetString(std::string_view key, std::string value) {
    std::lock_guard lock(_mutex);
    _values.insert_or_assign(std::string(key), Value(std::move(value)));
    Touch(key);
}

void Preferences::SetInt(std::string_view key, int value) {
    std::lock_guard lock(_mutex);
    _values.insert_or_assign(std::string(key), Value(value));
    Touch(key);
}

void Preferences::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(_mutex);
    _values.insert_or_assign(std::string(key), Value(value));
    Touch(key);
}

void Preferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(_mutex);
    const auto it = _values.find(key);
    // Deleting a key that a readable store lacks changes nothing, so it does not cause a write at
    // the next Save.
    if (it != _values.end()) {
        _values.erase(it);
        Touch(key);
    } else if (_unreadable) {
        Touch(key);  // the unread store may hold it
    }
}

void Preferences::DeleteAll() {
    std::lock_guard lock(_mutex);
    _values.clear();
    _dirty = true;
    if (_unreadable) {
        // The clear flag covers the keys noted so far; those set later are noted anew and go over
        // the emptied store.
        _touched.clear();
        _clearedWhileUnreadable = true;
    }
}

// Returns true when nothing has changed, without touching the file. After a failure the changes
// stay marked, so a later call tries again.
bool Preferences::Save() {
    std::lock_guard lock(_mutex);
    if (!_dirty) return true;
    // The merge replaces _values, so it has to finish before the document is built from them.
    if (_unreadable && !RetryUnreadableStore()) {
        Report("Preferences were not saved: the store " + _file.string() +
               " could not be read, and writing now would lose what it holds");
        return false;
    }
    Json values = Json::object();
    for (const auto& [key, value] : _values) {
        Json entry = Json::object();
        if (const auto* s = std::get_if<std::string>(&value))
            entry["string"] = *s;
        else if (const auto* i = std::get_if<int>(&value))
            entry["int"] = *i;
        else
            entry["float"] = FloatToJson(std::get<float>(value));
        // Each value is wrapped in an object naming its type, so int 1 and float 1 stay distinct
        // when ReadStore reads them.
        values[key] = std::move(entry);
    }
    Json doc = Json::object();
    doc["format"] = FormatVersion;
    doc["values"] = std::move(values);
    std::string error;
    // Text that is not UTF-8 cannot be JSON; its bad bytes become U+FFFD rather than failing the save.
    const std::string text = doc.dump(1, ' ', false, Json::error_handler_t::replace);
    if (!detail::WriteFileAtomically(_file, text, error)) {
        Report("Preferences could not be saved: " + error);
        return false;
    }
    // Cleared only once the file is written; the mutex is held throughout, so no setter can slip a
    // change in between.
    _dirty = false;
    return true;
}

// Empty unless the file could not be reached or read, and empty again after a successful retry. A
// corrupt file is reported to the log only.
std::string Preferences::StoreProblem() const {
    std::lock_guard lock(_mutex);
    return _problem;
}

bool Preferences::HasUnsavedChanges() const {
    std::lock_guard lock(_mutex);
    return _dirty;
}

// While the store is unreadable this counts only the keys set in this run.
std::size_t Preferences::Count() const {
    std::lock_guard lock(_mutex);
    return _values.size();
}

}  // namespace platform::engine
