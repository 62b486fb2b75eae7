#pragma once

// One weapon box's view, whatever its look: the scene object the store places, the binding to its
// view model, the key of the box in the registries (the view component's instance id), and the
// store filter's show-or-hide request, which each view obeys in its own way.

namespace platform::engine {
class GameObject;
}

namespace Corvel::InterfacesAdapters::WeaponStore {

class WeaponBoxViewModel;

class IWeaponBox {
public:
    virtual ~IWeaponBox() = default;

    virtual platform::engine::GameObject& BoxObject() = 0;
    virtual void Configure(WeaponBoxViewModel& view) = 0;
    virtual int BoxInstanceID() const = 0;
    virtual void SetDesiredVisibilityIfPossible(bool visible) = 0;
};

}  // namespace Corvel::InterfacesAdapters::WeaponStore
