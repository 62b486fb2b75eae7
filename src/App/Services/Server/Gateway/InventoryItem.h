#pragma once

// One item instance of the player's inventory: catalogue item id, instance id and the custom data
// parsed into its type, a WeaponState for weapons (see AnyCustomData).

#include <any>
#include <string>
#include <utility>

#include "App/Services/Server/Gateway/AnyCustomData.h"

namespace Corvel::App::Services::Server::Gateway {

class InventoryItem : public AnyCustomData {
public:
    std::string ItemId;
    std::string InstanceId;

    InventoryItem(std::string itemId, std::string instanceId, std::any customData)
        : AnyCustomData(std::move(customData)),
          ItemId(std::move(itemId)),
          InstanceId(std::move(instanceId)) {}
};

}  // namespace Corvel::App::Services::Server::Gateway
