/*
 * Holds a data file as an ordered list of key and value pairs and rewrites the whole file from
 * that list at each change. The constructor makes sure the folder and file exist, then Load fills
 * the list once; lookups are answered from memory after that. Values pass through DecodeValue on
 * the way in and EncodeValue on the way out. Comment lines and lines without a colon are not kept
 * in the list, so the next save writes the file without them.
 */
#include "App/DataAccess/KeyValueDataFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/AtomicFile.h"

namespace Corvel::App::DataAccess {

namespace fs = std::filesystem;

namespace {

// Reads errno, so it has to run right after the failing call, before another one can change it.
std::string ErrnoText(const std::string& what, const fs::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

}  // namespace

KeyValueDataFile::KeyValueDataFile(const fs::path& folder, std::string name, std::string extension)
    : _file(folder / (std::move(name) + std::move(extension))) {
    std::error_code ec;
    fs::create_directories(_file.parent_path(), ec);
    if (ec) {
        _error = "cannot create the folder " + _file.parent_path().string() + ": " + ec.message();
        return;
    }
    if (!fs::exists(_file, ec)) {
        if (!platform::core::WriteFileAtomically(_file, "", _error)) return;
    }
    Load();
}

void KeyValueDataFile::Load() {
    std::ifstream in(_file, std::ios::binary);
    if (!in) {
        _error = ErrnoText("cannot read", _file);
        return;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    std::size_t start = 0;
    // With no line break left, start becomes size + 1 and ends the loop; an empty file gives one
    // empty line, which is skipped.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        // The stream is binary, so a file saved with \r\n endings still has its \r here.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        std::string_view value = line.substr(colon + 1);
        if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        // A key that occurs twice is stored twice; lookups stop at the first.
        _entries.emplace_back(std::string(line.substr(0, colon)), DecodeValue(value));
    }
}

bool KeyValueDataFile::Save() {
    std::string contents;
    for (const auto& [key, value] : _entries) {
        if (!contents.empty()) contents += '\n';
        contents += key + ": " + EncodeValue(value);
    }
    // _error is set only on failure; a save that succeeds leaves an earlier message in place.
    std::string error;
    if (!platform::core::WriteFileAtomically(_file, contents, error)) {
        _error = error;
        return false;
    }
    return true;
}

std::string KeyValueDataFile::GetString(std::string_view key, std::string_view defaultValue) {
    const auto found =
        std::find_if(_entries.begin(), _entries.end(), [&](const auto& entry) { return entry.first == key; });
    if (found != _entries.end()) return found->second;
    _entries.emplace_back(std::string(key), std::string(defaultValue));
    Save();
    return std::string(defaultValue);
}

bool KeyValueDataFile::SetString(std::string_view key, std::string value) {
    // A line break would end the line early and turn the rest of the value into a line of its own:
    // a second key, or a comment. Such a change is refused and the file keeps what it held.
    const auto breaksLine = [](std::string_view text) {
        return text.find_first_of("\r\n") != std::string_view::npos;
    };
    // Key "a:b" with value "c" would give the line "a:b: c", which Load splits at the first colon
    // into key "a" and value "b: c".
    if (key.empty() || breaksLine(key) || key.find(':') != std::string_view::npos) {
        _error = "the key \"" + std::string(key) +
                 "\" cannot be stored: a key is not empty and holds no ':' or line break";
        return false;
    }
    if (breaksLine(value)) {
        _error = "the value of \"" + std::string(key) + "\" holds a line break and was not stored";
        return false;
    }
    const auto found =
        std::find_if(_entries.begin(), _entries.end(), [&](const auto& entry) { return entry.first == key; });
    if (found != _entries.end()) {
        found->second = std::move(value);
    } else {
        _entries.emplace_back(std::string(key), std::move(value));
    }
    return Save();
}

std::string KeyValueDataFile::EncodeValue(std::string_view value) {
    std::string spaced;
    spaced.reserve(value.size());
    // Tabs become spaces before the quote test, so a value that begins with a tab counts as
    // beginning with a space and gets quotes.
    for (const char c : value) {
        if (c == '\t') {
            spaced += "    ";
        } else {
            spaced += c;
        }
    }
    // A value already in quotes needs a second pair because DecodeValue takes one off: "a" is
    // written as ""a"" and comes back whole.
    const bool quote = !spaced.empty() && (spaced.front() == ' ' || spaced.back() == ' ' ||
                                           (spaced.front() == '"' && spaced.back() == '"'));
    std::string written;
    written.reserve(spaced.size() + 2);
    if (quote) written += '"';
    for (const char c : spaced) {
        if (c == '#') written += '\\';
        written += c;
    }
    if (quote) written += '"';
    return written;
}

std::string KeyValueDataFile::DecodeValue(std::string_view written) {
    // An unescaped '#' starts a comment.
    std::size_t end = written.size();
    // Works on the escaped text, where \# still differs from a comment: in a\#b # note the first #
    // is stepped over and the value ends before the second.
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i] == '\\' && i + 1 < written.size() && written[i + 1] == '#') {
            ++i;
        } else if (written[i] == '#') {
            end = i;
            break;
        }
    }
    std::string_view value = written.substr(0, end);
    if (end != written.size()) {
        // Spaces are trimmed only in front of a comment; without one, trailing spaces belong to
        // the value.
        while (!value.empty() && value.back() == ' ')
            value.remove_suffix(1);
    }
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    std::string plain;
    plain.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == '#') {
            plain += '#';
            ++i;
        } else {
            plain += value[i];
        }
    }
    return plain;
}

}  // namespace Corvel::App::DataAccess
