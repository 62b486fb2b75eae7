#pragma once

// The table behind the content libraries: the string hash (StringHash) of each loaded asset's name
// to the asset's position in the library's ordered reference array.
//
// Build() takes the names in array order and replaces the table; a second name whose hash is
// already in the table raises ArgumentException and leaves no table. Find() hashes a text id the
// same way; an id with no entry raises KeyNotFoundException. Main thread only.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Shared/Exceptions.h"
#include "SystemUtilities/StringHash.h"

namespace Corvel::SystemUtilities {

class HashedAssetTable {
public:
    void Build(const std::vector<std::string>& namesInOrder) {
        std::unordered_map<std::int32_t, std::size_t> table;
        table.reserve(namesInOrder.size());
        std::vector<std::int32_t> ids;
        ids.reserve(namesInOrder.size());
        for (std::size_t i = 0; i < namesInOrder.size(); ++i) {
            const std::int32_t id = StringHash::Compute(namesInOrder[i]);
            if (!table.emplace(id, i).second) {
                throw Shared::ArgumentException::DuplicateKey(std::to_string(id) + " (" + namesInOrder[i] +
                                                              ")");
            }
            ids.push_back(id);
        }
        _table = std::move(table);
        _ids = std::move(ids);
        _built = true;
    }

    bool IsBuilt() const { return _built; }

    // Position of the asset whose name hashes like `id`.
    std::size_t Find(std::string_view id) const { return FindId(StringHash::Compute(id), id); }
    // Position of the asset under the hash value itself.
    std::size_t FindId(std::int32_t id) const { return FindId(id, std::to_string(id)); }

    // The hash values in array order.
    const std::vector<std::int32_t>& Ids() const { return _ids; }

private:
    std::size_t FindId(std::int32_t id, std::string_view shownKey) const {
        const auto found = _table.find(id);
        if (found == _table.end()) throw Shared::KeyNotFoundException(std::string(shownKey));
        return found->second;
    }

    std::unordered_map<std::int32_t, std::size_t> _table;
    std::vector<std::int32_t> _ids;
    bool _built = false;
};

}  // namespace Corvel::SystemUtilities
