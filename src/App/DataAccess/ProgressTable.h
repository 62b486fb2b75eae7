#pragma once

// The in-memory table behind the progress repositories (achievements, daily missions): progress
// records in id order with an index by id. It exists once it has been created or loaded; using it
// before then is a wiring mistake and raises. Main thread only.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Shared/Exceptions.h"

namespace Corvel::App::DataAccess {

template <class Progress>
class ProgressTable {
public:
    // `what` names the table in the error raised when it is used too early.
    explicit ProgressTable(std::string what) : _what(std::move(what)) {}

    // Replaces the whole table; a repeated id raises and keeps the previous table.
    void Replace(std::vector<Progress> table) {
        std::unordered_map<int, std::size_t> index;
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (!index.emplace(table[i]._id, i).second)
                throw Shared::ArgumentException::DuplicateKey(std::to_string(table[i]._id));
        }
        _table = std::move(table);
        _index = std::move(index);
        _exists = true;
    }

    std::vector<Progress>& Rows() {
        RequireExists();
        return _table;
    }
    const std::vector<Progress>& Rows() const {
        RequireExists();
        return _table;
    }

    // The record of `id`, or nullptr when the table has none.
    Progress* Find(int id) {
        RequireExists();
        const auto found = _index.find(id);
        return found == _index.end() ? nullptr : &_table[found->second];
    }

private:
    void RequireExists() const {
        if (!_exists) throw std::logic_error("The " + _what + " is used before it was created or loaded");
    }

    std::string _what;
    bool _exists = false;
    std::vector<Progress> _table;
    std::unordered_map<int, std::size_t> _index;
};

}  // namespace Corvel::App::DataAccess
