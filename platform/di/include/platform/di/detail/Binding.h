#pragma once

// The container's records of one binding and of one resolution in progress. Internal: installers
// write bindings through BindingBuilder, and classes never see these.

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ILateDisposable.h"
#include "platform/di/ILateTickable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/di/detail/TypeKey.h"

namespace platform::di {
class Container;
}

namespace platform::di::detail {

// One step of the chain of classes being built, innermost last; lives on the stack.
struct Frame {
    std::string_view building;  // the class being built or injected; empty at the outermost request
    const Frame* outer = nullptr;
    bool injecting = false;  // InjectInto rather than construction
};

// The life-cycle interfaces of one created instance, taken with static_cast from the concrete type.
struct Lifecycle {
    IInitializable* initializable = nullptr;
    ITickable* tickable = nullptr;
    ILateTickable* lateTickable = nullptr;
    IDisposable* disposable = nullptr;
    ILateDisposable* lateDisposable = nullptr;
};

// One thing a class asks the container for (a constructor argument, a field, a Configure argument).
struct Request {
    TypeKey key;
    std::string_view name;
    std::optional<int> id;
};

using Factory = std::shared_ptr<void> (*)(Container& container, const Frame& frame);
// Appends what the class of a binding asks for when it is built, in the order it is resolved.
using RequestList = void (*)(std::vector<Request>& out);
using LifecycleOf = Lifecycle (*)(void* concrete);
using Upcast = void* (*)(void* concrete);

struct ContractEntry {
    TypeKey key;
    std::string_view name;
    Upcast cast = nullptr;  // concrete object -> this contract, set with the source
};

enum class Source { None, Type, Instance };
enum class Lifetime { Single, Cached };

struct Binding {
    std::vector<ContractEntry> contracts;
    std::optional<int> id;
    Source source = Source::None;
    Lifetime lifetime = Lifetime::Single;
    bool lifetimeGiven = false;  // AsSingle/AsCached/Lazy called: not allowed with an instance
    bool eager = true;
    TypeKey implKey = nullptr;
    std::string_view implName;
    Factory factory = nullptr;
    RequestList requests = nullptr;  // Source::Type
    LifecycleOf lifecycle = nullptr;
    std::shared_ptr<void> instance;  // Source::Instance
    std::size_t slot = 0;            // assigned at Build
};

template <typename Contract, typename Impl>
void* UpcastTo(void* concrete) {
    return static_cast<Contract*>(static_cast<Impl*>(concrete));
}

template <typename Impl>
Lifecycle LifecycleFor(void* concrete) {
    auto* object = static_cast<Impl*>(concrete);
    Lifecycle hooks;
    if constexpr (std::is_base_of_v<IInitializable, Impl>) hooks.initializable = object;
    if constexpr (std::is_base_of_v<ITickable, Impl>) hooks.tickable = object;
    if constexpr (std::is_base_of_v<ILateTickable, Impl>) hooks.lateTickable = object;
    if constexpr (std::is_base_of_v<IDisposable, Impl>) hooks.disposable = object;
    if constexpr (std::is_base_of_v<ILateDisposable, Impl>) hooks.lateDisposable = object;
    return hooks;
}

template <typename Traits>
Request RequestOf() {
    return Request{KeyOf<typename Traits::Contract>(), TypeName<typename Traits::Contract>(),
                   Traits::HasId ? std::optional<int>(Traits::IdInt) : std::nullopt};
}

template <typename... A>
void AppendRequests(std::vector<Request>& out, Args<A...>*) {
    (out.push_back(RequestOf<ArgTraits<A>>()), ...);
}

template <typename... F>
void AppendRequests(std::vector<Request>& out, Fields<F...>*) {
    (out.push_back(RequestOf<FieldTraits<F>>()), ...);
}

template <typename Impl>
void ConstructorRequests(std::vector<Request>& out) {
    if constexpr (HasArgs<Impl>) AppendRequests(out, static_cast<typename Inject<Impl>::Args*>(nullptr));
}

// What InjectInto resolves for T, in its order: the fields, then the Configure arguments.
template <typename T>
void InjectionRequests(std::vector<Request>& out) {
    if constexpr (HasFields<T>) AppendRequests(out, static_cast<typename Inject<T>::Fields*>(nullptr));
    if constexpr (HasConfigureArgs<T>)
        AppendRequests(out, static_cast<typename Inject<T>::ConfigureArgs*>(nullptr));
}

// Builds Impl with its constructor arguments resolved from the container; defined in Container.h.
template <typename Impl>
std::shared_ptr<void> Construct(Container& container, const Frame& frame);

// The binding being written by a BindingBuilder, and the checked edits the builder makes to it;
// each raises BindingError when the installer line contradicts itself. Defined in Container.cpp.
Binding& EditBinding(Container& container, std::size_t index);
void SetId(Binding& binding, int id);
void SetTypeSource(Binding& binding, TypeKey implKey, std::string_view implName, Factory factory,
                   RequestList requests, LifecycleOf lifecycle, const std::vector<Upcast>& casts);
void SetInstanceSource(Binding& binding, std::shared_ptr<void> instance, TypeKey implKey,
                       std::string_view implName, const std::vector<Upcast>& casts);
void SetLifetime(Binding& binding, Lifetime lifetime);
void SetLazy(Binding& binding);

}  // namespace platform::di::detail
