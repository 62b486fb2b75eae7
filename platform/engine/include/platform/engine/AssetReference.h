#pragma once

// AssetReference: the address of an asset in the asset catalogue (authored as a string). Loading
// goes through AssetSystem::LoadAssetAsync<T>(reference.address).

#include <string>

namespace platform::engine {

struct AssetReference {
    std::string address;

    bool Empty() const { return address.empty(); }
    bool operator==(const AssetReference&) const = default;
};

}  // namespace platform::engine
