#pragma once

// Registry of UI items (box presenters, box controllers) keyed by the engine instance id of their
// view object, owned by the factory that builds the items.

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Shared/Exceptions.h"
#include "platform/di/IDisposable.h"
#include "platform/reactive/IDisposable.h"

namespace Corvel::InterfacesAdapters::GenericContainers {

namespace detail {

template <class T>
concept PointerLike = requires(const T& item) {
    *item;
    item.operator->();
}
|| std::is_pointer_v<T>;

template <class T>
void DisposeItem(T& item) {
    if constexpr (requires { item.Dispose(); }) {
        item.Dispose();
    } else if constexpr (PointerLike<T>) {
        if (!item) return;
        if constexpr (requires { item->Dispose(); }) {
            item->Dispose();
        } else {
            using Pointee = std::remove_cvref_t<decltype(*item)>;
            if constexpr (std::is_polymorphic_v<Pointee>) {
                auto* object = &*item;
                if (auto* disposable = dynamic_cast<platform::di::IDisposable*>(object)) {
                    disposable->Dispose();
                } else if (auto* reactiveDisposable =
                               dynamic_cast<platform::reactive::IDisposable*>(object)) {
                    reactiveDisposable->Dispose();
                }
            }
        }
    }
}

}  // namespace detail

// Items are kept in key order. Main thread only.
template <class T>
class Container {
public:
    virtual ~Container() = default;

    // Stores the item; a key already present raises ArgumentException and keeps the stored item.
    void Add(int instanceID, T buildingPresenter) {
        if (_items.contains(instanceID)) {
            throw Shared::ArgumentException::DuplicateKey(std::to_string(instanceID));
        }
        _items.emplace(instanceID, std::move(buildingPresenter));
    }

    // The item of the key; an absent key raises KeyNotFoundException.
    T& Get(int instanceID) {
        const auto found = _items.find(instanceID);
        if (found == _items.end()) throw Shared::KeyNotFoundException(std::to_string(instanceID));
        return found->second;
    }
    const T& Get(int instanceID) const { return const_cast<Container&>(*this).Get(instanceID); }

    // Drops the item of the key; an absent key changes nothing.
    void Remove(int instanceID) { _items.erase(instanceID); }

    bool Contains(int instanceID) const { return _items.contains(instanceID); }
    std::size_t Count() const { return _items.size(); }

    // Disposes every item that offers Dispose and empties the container:
    //  - an item whose type has a public Dispose() (called through `.` or, for pointer-like items, `->`)
    //    is disposed through it;
    //  - otherwise a pointer-like item to a polymorphic class is asked at run time whether its object is
    //    a platform::di::IDisposable or a platform::reactive::IDisposable, and disposed if so;
    //  - any other item is only dropped.
    // An error raised by an item's Dispose propagates and leaves the container as it was.
    virtual void Dispose() {
        for (auto& [key, item] : _items)
            detail::DisposeItem(item);
        _items.clear();
    }

private:
    std::map<int, T> _items;
};

}  // namespace Corvel::InterfacesAdapters::GenericContainers
