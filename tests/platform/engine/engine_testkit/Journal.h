#pragma once

// Journal: an ordered record of what happened ("A.Awake", "B.Start", ...), for tests of order.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine::testing {

class Journal {
public:
    void Add(std::string entry) { _entries.push_back(std::move(entry)); }
    const std::vector<std::string>& Entries() const { return _entries; }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(_entries);
        return out;
    }
    void Clear() { _entries.clear(); }
    std::size_t Count(std::string_view entry) const;
    // The entries that start with `prefix` ("A." gives everything of A), in order.
    std::vector<std::string> With(std::string_view prefix) const;

private:
    std::vector<std::string> _entries;
};

}  // namespace platform::engine::testing
