/*
 * Looks up texts in a sorted map whose transparent comparator takes a string_view key without
 * building a std::string.
 */
#include "platform/localization/StringTable.h"

namespace platform::localization {

StringTable::StringTable(std::string name, std::string localeCode,
                         std::map<std::string, std::string, std::less<>> entries)
    : _name(std::move(name)), _localeCode(std::move(localeCode)), _entries(std::move(entries)) {}

bool StringTable::Contains(std::string_view key) const {
    return _entries.find(key) != _entries.end();
}

std::optional<std::string> StringTable::Find(std::string_view key) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return std::nullopt;
    return it->second;
}

// Only an absent key falls back to itself; an entry whose text is empty answers that empty text.
std::string StringTable::GetLocalizedString(std::string_view key) const {
    auto it = _entries.find(key);
    return it == _entries.end() ? std::string(key) : it->second;
}

}  // namespace platform::localization
