#pragma once

// Preferences: the device's key/value preferences store (settings and small state). Values are
// strings, 32-bit integers or floats; each key holds one value of one kind.

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace platform::engine {

class EngineLog;

// Thread-safe (one mutex); saves are synchronous.
class Preferences {
public:
    // Opens the store of `profile` (letters, digits, '-' and '_'; else std::invalid_argument) in
    // `folder`, creating nothing until the first Save.
    Preferences(std::filesystem::path folder, const std::string& profile, EngineLog* log = nullptr);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(std::string_view key) const;
    // Reading a key of another kind answers the default (an int stored under "FoV" is not a string).
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store when it changed since the last save; answers false (and logs) when the file
    // could not be written, keeping the changes in memory for the next try.
    //
    // Changes live in memory until Save(), which the world also runs when the application pauses or
    // quits and when it shuts down. One file per user profile:
    //   <persistent data folder>/Preferences/<profile>.json
    // written atomically (a temporary file in the same folder, flushed to disk, then renamed over the
    // old one), so a crash at any moment leaves either the previous or the new store, never a torn or
    // empty one. A file that was read but is not a store (corrupt, empty, wrong shape, a number beyond
    // its kind's range, a NUL byte) is reported to the engine log, moved aside to "<file>.corrupt"
    // (then ".corrupt.1", ...) and replaced by an empty store. A file that exists but cannot be opened
    // or read (no permission, no file descriptors left, an I/O error) is reported and left untouched:
    // the store starts empty, and each Save first tries to read the file again, lays this run's
    // changes over what it holds and writes that; while it still cannot be read, Save answers false
    // and writes nothing. Nothing throws.
    bool Save();

    const std::filesystem::path& FilePath() const { return _file; }
    bool HasUnsavedChanges() const;
    // While the store exists but cannot be read (see Save): one line naming the file and the
    // cause; "" otherwise. A program that cannot go on without its store stops on it.
    std::string StoreProblem() const;
    std::size_t Count() const;

    static bool IsValidProfileName(std::string_view profile);

private:
    using Value = std::variant<std::string, int, float>;
    using Values = std::map<std::string, Value, std::less<>>;
    enum class ReadOutcome { Absent, Read, Unreadable, Corrupt };

    void Load();
    // Reads the file into `values`; a corrupt file is reported and moved aside here.
    ReadOutcome ReadStore(Values& values);
    void Touch(std::string_view key);
    // Reads a store that could not be read before and lays this run's changes over it; false
    // while it still cannot be read.
    bool RetryUnreadableStore();
    void Report(const std::string& text) const;

    mutable std::mutex _mutex;
    std::filesystem::path _folder;
    std::filesystem::path _file;
    EngineLog* _log;
    Values _values;
    bool _dirty = false;
    // The store exists but could not be read: saves first read it again, and only then write.
    bool _unreadable = false;
    std::set<std::string, std::less<>> _touched;  // keys changed while _unreadable
    bool _clearedWhileUnreadable = false;
    std::string _problem;  // set while _unreadable
};

}  // namespace platform::engine
