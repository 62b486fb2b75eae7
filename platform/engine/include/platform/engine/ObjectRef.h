#pragma once

// ObjectRef<T>: a checked handle to a game object, a component or an interface a component
// implements. It answers "gone" (Get() == nullptr, bool false) from the moment its object is
// destroyed, instead of dangling; dereferencing a gone handle throws MissingObjectError, which a
// life-cycle callback reports like any other error.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/engine/Object.h"
#include "platform/engine/detail/ObjectSlots.h"

namespace platform::engine {

// Thrown when a gone handle is dereferenced.
class MissingObjectError : public std::runtime_error {
public:
    explicit MissingObjectError(const std::string& typeName);
};

namespace detail {
template <typename T>
Object* AsObject(T* p) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return p;
    } else {
        return dynamic_cast<Object*>(p);
    }
}
std::string HandleTypeName(const std::type_info& info);
}  // namespace detail

// Cost: 16 bytes; Get() is one table read and a compare. Copy freely.
// Resolve on the world's loop thread only.
template <typename T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    // A handle to obj (nullptr gives an empty handle). T may be an interface the object implements.
    ObjectRef(T* obj) { Reset(obj); }  // NOLINT(google-explicit-constructor): handles convert like pointers
    ObjectRef(T& obj) { Reset(&obj); }

    template <typename U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
        ObjectRef(const ObjectRef<U>& other) {  // NOLINT(google-explicit-constructor)
        Reset(other.Get());
    }

    // The object, or nullptr once it is destroyed (or for an empty handle).
    T* Get() const { return detail::ObjectSlots::Instance().IsCurrent(_slot, _generation) ? _ptr : nullptr; }

    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    // True for a handle that was set and whose object is gone (an empty handle is not "gone").
    bool IsGone() const { return _slot != 0 && !IsAlive(); }

    T& operator*() const { return *Checked(); }
    T* operator->() const { return Checked(); }

    void Reset() { *this = ObjectRef(); }

    // Same object (both gone handles to one slot compare equal, as do two empty handles).
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
        return a._slot == b._slot && a._generation == b._generation;
    }
    friend bool operator==(const ObjectRef& a, std::nullptr_t) { return !a.IsAlive(); }

    // A handle of another static type to the same object, empty when it is not a U.
    template <typename U>
    ObjectRef<U> As() const {
        return ObjectRef<U>(dynamic_cast<U*>(Get()));
    }

    std::uint32_t SlotIndex() const { return _slot; }
    std::uint32_t SlotGeneration() const { return _generation; }

private:
    void Reset(T* obj) {
        if (obj == nullptr) return;
        Object* o = detail::AsObject(obj);
        if (o == nullptr) return;
        // A destroyed object's own generation is already stale, so the handle is born gone.
        _ptr = obj;
        _slot = o->SlotIndex();
        _generation = o->SlotGeneration();
    }

    T* Checked() const {
        T* p = Get();
        if (p == nullptr) throw MissingObjectError(detail::HandleTypeName(typeid(T)));
        return p;
    }

    T* _ptr = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

}  // namespace platform::engine
