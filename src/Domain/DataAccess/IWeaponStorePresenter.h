#pragma once

// Where the store's box service places a new box: a store box into the grid column of its
// category (an AmmoType number, 0 to 4), an inventory box into the strip as the next slot.
// Implemented by the store screen's presenter. Main thread only.

namespace platform::engine {
class GameObject;
}

namespace Corvel::Domain::DataAccess {

class IWeaponStorePresenter {
public:
    virtual ~IWeaponStorePresenter() = default;

    virtual void SetOnColumn(platform::engine::GameObject& gameObject, int column) = 0;
    virtual void SetOnInventory(platform::engine::GameObject& gameObject) = 0;
};

}  // namespace Corvel::Domain::DataAccess
