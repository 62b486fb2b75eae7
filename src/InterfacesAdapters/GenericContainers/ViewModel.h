#pragma once

// The base record of every view model.

#include <memory>
#include <string>
#include <typeinfo>

#include "platform/reactive/ReactiveCommand.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Corvel::InterfacesAdapters::GenericContainers {

// A derived view model adds its own observable properties (screen state) and commands (user
// actions), and may set Visible in its own constructor. The observables are held through
// std::shared_ptr, so a copy of a view model shares them with the one it was copied from: a change
// made through one is seen through the other.
//
// Observables: a new subscriber is told the current value at once, then every change; writing the
// value a property holds notifies nobody; a command notifies on every execution. Main thread only.
class ViewModel {
public:
    ViewModel()
        : Visible(std::make_shared<platform::reactive::ReactiveProperty<bool>>(false)),
          Destroy(std::make_shared<platform::reactive::ReactiveCommand<>>()) {}
    virtual ~ViewModel() = default;
    ViewModel(const ViewModel&) = default;
    ViewModel& operator=(const ViewModel&) = default;

    // An observable flag, false at creation.
    std::shared_ptr<platform::reactive::ReactiveProperty<bool>> Visible;
    // A command without a value.
    std::shared_ptr<platform::reactive::ReactiveCommand<>> Destroy;

    // The record's equality: the same dynamic type and the same member objects; a derived view model
    // that adds members compares them too (see MembersEqual).
    bool operator==(const ViewModel& other) const {
        return typeid(*this) == typeid(other) && Visible == other.Visible && Destroy == other.Destroy &&
               MembersEqual(other);
    }

    // The text form: the type name and the members in braces.
    virtual std::string ToString() const;

protected:
    // A derived view model with members of its own compares them here; `other` has the same
    // dynamic type as *this.
    virtual bool MembersEqual(const ViewModel& other) const {
        (void)other;
        return true;
    }
};

}  // namespace Corvel::InterfacesAdapters::GenericContainers
