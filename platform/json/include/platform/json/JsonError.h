#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace platform::json {

// The one error of the JSON flavours: malformed text, a value of the wrong kind, a number out of
// range for its member, or a value that cannot be written (a non-finite number, a string that is
// not UTF-8, a map given to EngineJson). A read that raises it returns no record at all.
//
// what() reads "<where>: <detail>", for example
//     LevelProgressHolder.LevelProgressDatas[3].Points: 3000000000 is out of range for a 32-bit signed
//     integer
// Record() and Member() name the innermost record and member that failed ("LevelProgressData",
// "Points"). When the fault is in the text as a whole (not JSON at all, or not an object),
// Record() is the record type asked for and Member() is empty; both are empty when the type asked
// for is not a record (a list, a number).
class JsonError : public std::exception {
public:
    explicit JsonError(std::string detail);

    const char* what() const noexcept override { return _message.c_str(); }

    const std::string& Detail() const { return _detail; }  // what went wrong, without the place
    const std::string& Record() const { return _record; }
    const std::string& Member() const { return _member; }
    // Where it went wrong: the root type's name, then members and indices, e.g.
    // "LevelProgressHolder.LevelProgressDatas[3].Points"; empty when nothing is known.
    std::string Path() const { return _root + _path; }

    // Used by the readers and writers while the error travels outwards; each adds the level it
    // passes through.
    void AddMember(std::string_view record, std::string_view member);
    void AddIndex(std::size_t index);
    void AddKey(std::string_view key);
    void SetRoot(std::string_view rootName);

private:
    void Rebuild();

    std::string _detail;
    std::string _record;
    std::string _member;
    std::string _root;
    std::string _path;
    std::string _message;
};

}  // namespace platform::json
