#pragma once

// One item instance of the player's inventory: catalogue item id, instance id and the custom data
// parsed into its type (a WeaponState for weapons). GetCustomData<T> with another type than the
// stored one raises std::bad_any_cast.

#include <any>
#include <string>
#include <utility>

namespace Corvel::App::Services::Server::Gateway {

class InventoryItem {
public:
    std::string ItemId;
    std::string InstanceId;

    InventoryItem(std::string itemId, std::string instanceId, std::any customData)
        : ItemId(std::move(itemId)), InstanceId(std::move(instanceId)), _customData(std::move(customData)) {}

    template <class T>
    const T& GetCustomData() const {
        return std::any_cast<const T&>(_customData);
    }

private:
    std::any _customData;
};

}  // namespace Corvel::App::Services::Server::Gateway
