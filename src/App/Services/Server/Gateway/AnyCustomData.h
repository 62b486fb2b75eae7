#pragma once

// The custom data an item of the backend carries (CatalogItemData, InventoryItem), parsed into
// whatever type its gateway chose. GetCustomData<T> with another type than the stored one raises
// std::bad_any_cast.

#include <any>
#include <utility>

namespace Corvel::App::Services::Server::Gateway {

class AnyCustomData {
public:
    template <class T>
    const T& GetCustomData() const {
        return std::any_cast<const T&>(_customData);
    }

protected:
    explicit AnyCustomData(std::any customData) : _customData(std::move(customData)) {}

private:
    std::any _customData;
};

}  // namespace Corvel::App::Services::Server::Gateway
