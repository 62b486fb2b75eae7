#pragma once

// One catalogue weapon as the catalogue (or its cache file) gives it: the catalogue item id (a
// WeaponID::ID value name), the display name and the stats and prices. The property serializers
// write it as {"Id","Name","Attributes"} and read it back through the three-value constructor.

#include <string>
#include <utility>

#include "Shared/ItemAttributes.h"
#include "platform/json/Describe.h"

namespace Corvel::Entities {

class WeaponItem {
public:
    std::string Id;
    std::string Name;
    Shared::ItemAttributes Attributes;

    WeaponItem() = default;
    WeaponItem(std::string id, std::string name, Shared::ItemAttributes attributes)
        : Id(std::move(id)), Name(std::move(name)), Attributes(attributes) {}
};

}  // namespace Corvel::Entities

template <>
constexpr auto platform::json::Describe<Corvel::Entities::WeaponItem>() {
    return platform::json::Record(
               "WeaponItem", platform::json::ReadOnlyProperty("Id", &Corvel::Entities::WeaponItem::Id),
               platform::json::ReadOnlyProperty("Name", &Corvel::Entities::WeaponItem::Name),
               platform::json::ReadOnlyProperty("Attributes", &Corvel::Entities::WeaponItem::Attributes))
        .BuiltByConstructor();
}
