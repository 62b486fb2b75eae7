/*
 * Keeps an error's detail fixed while the path to the fault grows in front of it. Callers add
 * steps from the innermost outward: member price, index 3, then member items gives
 * ".items[3].price". Each change rebuilds the message.
 */
#include "platform/json/JsonError.h"

#include <utility>

namespace platform::json {

JsonError::JsonError(std::string detail) : _detail(std::move(detail)) {
    Rebuild();
}

void JsonError::AddMember(std::string_view record, std::string_view member) {
    // Only the first member reported is kept, the one nearest the fault; outer ones extend just
    // the path.
    if (_record.empty() && _member.empty()) {
        _record = record;
        _member = member;
    }
    _path.insert(0, std::string(".").append(member));
    Rebuild();
}

void JsonError::AddIndex(std::size_t index) {
    _path.insert(0, "[" + std::to_string(index) + "]");
    Rebuild();
}

void JsonError::AddKey(std::string_view key) {
    _path.insert(0, std::string("[").append(key).append("]"));
    Rebuild();
}

void JsonError::SetRoot(std::string_view rootName) {
    _root = rootName;
    if (_record.empty()) _record = rootName;  // the fault is in the text as a whole
    Rebuild();
}

void JsonError::Rebuild() {
    std::string where = Path();
    if (!where.empty() && where.front() == '.') where.erase(0, 1);
    _message = where.empty() ? _detail : where + ": " + _detail;
}

}  // namespace platform::json
