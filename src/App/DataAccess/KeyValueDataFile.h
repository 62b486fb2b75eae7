#pragma once

// A human-readable key/value data file: one "key: value" line per key, lines separated by "\n",
// no line break after the last one.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvel::App::DataAccess {

// The weapon catalogue cache is such a file, <persistent data folder>/Data/weaponsFile.SolAsset
// holding the one line "weaponData: <json>". Every change is saved at once and atomically (a
// temporary file beside it, flushed to disk, renamed over it, the folder flushed), so a crash leaves
// the old or the new file, never half a line. The file is not reloaded when something else changes
// it. Nothing throws: a file or folder that cannot be created, read or written is reported through
// Error() (the call answers the default, or false) and the values stay in memory. One thread at a
// time.
class KeyValueDataFile {
public:
    // Creates the file, empty, with its folder when it is missing.
    KeyValueDataFile(const std::filesystem::path& folder, std::string name, std::string extension);

    // Reading a key that the file lacks adds it with the default value and saves at once, so a fresh
    // file read for "weaponData" holds "weaponData: ".
    std::string GetString(std::string_view key, std::string_view defaultValue);
    // Sets the value and saves the file; false when the key or value is refused or the file could
    // not be written. Keys are written as given; an empty key, a key holding ':' or a line break, and
    // a value holding a line break are refused (false, Error() says why, nothing changes).
    bool SetString(std::string_view key, std::string value);

    const std::filesystem::path& FilePath() const { return _file; }
    // What went wrong last ("" when nothing did).
    const std::string& Error() const { return _error; }

    // The text rules of one value, applied when writing and undone when reading: a tab is written as
    // four spaces; a value whose first or last character is a space, or that already starts and ends
    // with a double quote, is wrapped in double quotes; every "#" is written as "\#", since an
    // unescaped "#" starts a comment (comment lines and trailing comments are skipped when reading).
    static std::string EncodeValue(std::string_view value);
    static std::string DecodeValue(std::string_view written);

private:
    void Load();
    bool Save();

    std::filesystem::path _file;
    std::vector<std::pair<std::string, std::string>> _entries;  // key -> value, in file order
    std::string _error;
};

}  // namespace Corvel::App::DataAccess
