#pragma once

// A weapon's catalogue stats and prices. The lower-case field names are the member names of the
// catalogue's JSON form (the custom data `attributes` of each catalogue weapon, written and read
// through the public-fields serializer), so they stay exactly as written; the capitalised
// read-only properties are what the property serializers write, and they read the record back
// through the thirteen-value constructor. Compared by identity: no value equality.

#include "platform/json/Describe.h"

namespace Corvel::Shared {

class ItemAttributes {
public:
    float damage = 0;
    float accuracy = 0;
    float range = 0;
    float firerate = 0;
    int rarity = 0;  // a ShardRarity number
    float reload = 0;
    int category = 0;  // an AmmoType number
    int pricew = 0;    // purchase price of the weapon
    int pricem1 = 0;   // prices of the first, second and third modifier
    int pricem2 = 0;
    int pricem3 = 0;
    int display = 0;   // how the store shows the weapon: -1, 0 or 1
    int currency = 0;  // a currency code that no operation reads

    // All zero: the state the public-fields reader starts from.
    ItemAttributes() = default;
    ItemAttributes(float damage, float accuracy, float range, float firerate, int rarity, float reload,
                   int category, int pricew, int pricem1, int pricem2, int pricem3, int display, int currency)
        : damage(damage),
          accuracy(accuracy),
          range(range),
          firerate(firerate),
          rarity(rarity),
          reload(reload),
          category(category),
          pricew(pricew),
          pricem1(pricem1),
          pricem2(pricem2),
          pricem3(pricem3),
          display(display),
          currency(currency) {}

    float Damage() const { return damage; }
    float Accuracy() const { return accuracy; }
    float Range() const { return range; }
    float Firerate() const { return firerate; }
    int Rarity() const { return rarity; }
    float Reload() const { return reload; }
    int Category() const { return category; }
    int Pricew() const { return pricew; }
    int Pricem1() const { return pricem1; }
    int Pricem2() const { return pricem2; }
    int Pricem3() const { return pricem3; }
    int Display() const { return display; }
    int Currency() const { return currency; }
};

}  // namespace Corvel::Shared

// The public-fields flavour sees the lower-case fields; the property flavours see the capitalised
// read-only properties over the same members and read them back through the constructor.
template <>
constexpr auto platform::json::Describe<Corvel::Shared::ItemAttributes>() {
    return platform::json::Record(
               "ItemAttributes", platform::json::Field("damage", &Corvel::Shared::ItemAttributes::damage),
               platform::json::Field("accuracy", &Corvel::Shared::ItemAttributes::accuracy),
               platform::json::Field("range", &Corvel::Shared::ItemAttributes::range),
               platform::json::Field("firerate", &Corvel::Shared::ItemAttributes::firerate),
               platform::json::Field("rarity", &Corvel::Shared::ItemAttributes::rarity),
               platform::json::Field("reload", &Corvel::Shared::ItemAttributes::reload),
               platform::json::Field("category", &Corvel::Shared::ItemAttributes::category),
               platform::json::Field("pricew", &Corvel::Shared::ItemAttributes::pricew),
               platform::json::Field("pricem1", &Corvel::Shared::ItemAttributes::pricem1),
               platform::json::Field("pricem2", &Corvel::Shared::ItemAttributes::pricem2),
               platform::json::Field("pricem3", &Corvel::Shared::ItemAttributes::pricem3),
               platform::json::Field("display", &Corvel::Shared::ItemAttributes::display),
               platform::json::Field("currency", &Corvel::Shared::ItemAttributes::currency),
               platform::json::ReadOnlyProperty("Damage", &Corvel::Shared::ItemAttributes::damage),
               platform::json::ReadOnlyProperty("Accuracy", &Corvel::Shared::ItemAttributes::accuracy),
               platform::json::ReadOnlyProperty("Range", &Corvel::Shared::ItemAttributes::range),
               platform::json::ReadOnlyProperty("Firerate", &Corvel::Shared::ItemAttributes::firerate),
               platform::json::ReadOnlyProperty("Rarity", &Corvel::Shared::ItemAttributes::rarity),
               platform::json::ReadOnlyProperty("Reload", &Corvel::Shared::ItemAttributes::reload),
               platform::json::ReadOnlyProperty("Category", &Corvel::Shared::ItemAttributes::category),
               platform::json::ReadOnlyProperty("Pricew", &Corvel::Shared::ItemAttributes::pricew),
               platform::json::ReadOnlyProperty("Pricem1", &Corvel::Shared::ItemAttributes::pricem1),
               platform::json::ReadOnlyProperty("Pricem2", &Corvel::Shared::ItemAttributes::pricem2),
               platform::json::ReadOnlyProperty("Pricem3", &Corvel::Shared::ItemAttributes::pricem3),
               platform::json::ReadOnlyProperty("Display", &Corvel::Shared::ItemAttributes::display),
               platform::json::ReadOnlyProperty("Currency", &Corvel::Shared::ItemAttributes::currency))
        .BuiltByConstructor();
}
