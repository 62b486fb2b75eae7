#pragma once

// What the backend's item update needs of an owned item: its custom data (the stored weapon state
// as a text dictionary: "level" and "modifierID") and its backend instance id.

#include <map>
#include <string>

namespace Corvel::Entities {

class IInventoryItem {
public:
    virtual ~IInventoryItem() = default;

    virtual std::map<std::string, std::string> GetCustomData() const = 0;
    virtual std::string GetItemInstanceID() const = 0;
};

}  // namespace Corvel::Entities
