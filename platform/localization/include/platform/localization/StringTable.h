#pragma once

// StringTable: the texts of one table in one locale, keyed by entry name. Immutable once loaded,
// so one table may be shared by every reader.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform::localization {

class StringTable {
public:
    StringTable(std::string name, std::string localeCode,
                std::map<std::string, std::string, std::less<>> entries);

    const std::string& Name() const { return _name; }
    const std::string& LocaleCode() const { return _localeCode; }
    std::size_t Count() const { return _entries.size(); }
    bool Contains(std::string_view key) const;

    // The entry's text; nothing for a key the table does not hold.
    std::optional<std::string> Find(std::string_view key) const;
    // The entry's text; for a key the table does not hold, the key itself, so a missing text
    // shows where it belongs instead of leaving a blank.
    std::string GetLocalizedString(std::string_view key) const;

private:
    std::string _name;
    std::string _localeCode;
    std::map<std::string, std::string, std::less<>> _entries;
};

}  // namespace platform::localization
