#pragma once

// The dependency-injection container: installers declare bindings, Build creates the eager
// instances and starts the life cycle, Dispose ends it.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/di/BindingBuilder.h"
#include "platform/di/Errors.h"
#include "platform/di/Inject.h"
#include "platform/di/detail/Binding.h"
#include "platform/di/detail/TypeKey.h"
#include "platform/loop/MainLoop.h"

namespace platform::di {

namespace detail {
struct ContainerAccess;
}

//   di::Container app(loop);                 // the application-wide container
//   AppInstaller{...}.InstallBindings(app);   // one line per binding (see BindingBuilder)
//   app.Build();                              // eager instances, Initialize, ticks from the next frame
//   di::Container scene(app);                 // a scene's container: sees every binding of app
//   ...
//   scene.Dispose();                          // or its destructor, when the scene unloads
// Threading: main thread only (the loop's thread); no call is safe from a worker. The loop must
// outlive every container attached to it. A parent may end before its children: it disposes them
// first and lets them go (their Parent() is then null).
class Container {
public:
    // The application-wide container, ticked by `loop`.
    explicit Container(loop::MainLoop& loop);
    // A child (scene) container; `parent` must not be disposed. Its Validate needs the parent
    // validated or built, its Build needs the parent built.
    explicit Container(Container& parent);
    ~Container();  // disposes
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // ---- bindings (before Build)
    template <typename... Contracts>
    BindingBuilder<Contracts...> Bind();

    // Impl under its own type and the interfaces listed ("with its interfaces"), built by the container.
    template <typename Impl, typename... Interfaces>
    BindingBuilder<Impl, Interfaces...> BindSelf();

    // A given object under its own type (borrowed: it must outlive the container).
    template <typename T>
    requires(!detail::IsSharedPtr<T>::value) BindingBuilder<T> BindInstance(T& object);
    template <typename T>
    BindingBuilder<T> BindInstance(std::shared_ptr<T> object);
    template <typename T>
    requires(!detail::IsSharedPtr<T>::value) BindingBuilder<T> BindInstance(const T&&)
    = delete;

    // ---- completion
    // Checks the bindings, creates the eager instances, runs the start steps and registers the
    // ticks. Once only; throws BindingError, ResolveError, CircularDependencyError or whatever a
    // constructor or Initialize threw, and the container is then failed (it can only be disposed).
    //
    // At Build, eager bindings are created in binding order; an object's dependencies are
    // created first, in the order of its di::Inject<T>::Args. A lazy binding is created on its first
    // request. A missing binding raises ResolveError when the object that needs it is built (for an
    // eager object: inside Build); a class that needs itself raises CircularDependencyError; an
    // exception from a constructor leaves the build failed and reaches the caller of Build unchanged.
    // The life cycle (see IInitializable, ITickable, ILateTickable, IDisposable, ILateDisposable): after
    // the eager instances exist, Initialize runs once per instance in binding order; Tick runs in the
    // loop's Update phase and LateTick in its LateUpdate phase from the next frame on, in binding order,
    // after the behaviours' Update and LateUpdate of the same phase (loop::HandlerOrder);
    // Dispose tears down in the order: child containers (newest first), ticks stop, Dispose of every
    // instance in reverse creation order, then LateDispose in reverse creation order, then the
    // instances are released in reverse creation order. An exception from Tick, Dispose or LateDispose
    // goes to the loop's unhandled-error sink and the next one runs; one from Initialize fails Build.
    void Build();
    // The dry run: Once only, before Build; the bindings are then frozen. Throws what
    // Build would throw for a missing, duplicate or circular binding, and the container is then
    // failed.
    //
    // Validate, called instead of Build or before it, makes the checks Build
    // would make of the bindings (sources, duplicates, and for every eager binding the whole chain of
    // what it needs: ResolveError, CircularDependencyError) without creating anything or running any
    // constructor. Until Build, InjectInto then checks what the object asks for (and what answering it
    // would create) the same way and leaves the object untouched; each such check is recorded (see
    // ValidatedInjections). A lazy binding nothing asks for is not checked, as Build does not make it.
    // What only running code can show (a constructor or Initialize that throws) is left to Build.
    void Validate();
    bool IsValidated() const { return _state == State::Validated; }
    bool IsBuilt() const { return _state == State::Built; }

    // One InjectInto checked while validated: the object (its most derived address), its class,
    // and the requests this container answers itself rather than a parent ("IFoo (id 3)").
    struct ValidatedInjection {
        const void* object;
        std::string_view type;
        std::vector<std::string> ownAnswers;
    };
    // Every InjectInto checked since Validate, in call order (cleared by Build and Dispose).
    const std::vector<ValidatedInjection>& ValidatedInjections() const { return _validatedInjections; }
    bool IsDisposed() const { return _state == State::Disposed; }

    // ---- requests (after Build)
    // Resolve<IFoo>() or Resolve<di::Id<IFoo, 22>>(); Resolve<IFoo>(22) takes the id at run time.
    //
    // A request names a contract and, optionally, an id; it is answered by the nearest
    // container (this one, then its parent, ...) that has a binding for exactly that contract and id.
    // A request with an id never falls back to the binding without id, nor the other way round. Two
    // bindings for the same contract and id in one container are a BindingError at Build; a child's
    // binding hides its parent's. An object is always made by the container that holds its binding,
    // from that container's bindings, and belongs to it, even when a child asked for it.
    // The container owns what it makes (std::shared_ptr inside, so a single instance is
    // shared by all its contracts) and hands out plain references: Resolve<T>() returns T&, valid
    // until the container that made the object is disposed. A scene container is disposed before the
    // application-wide one, so scene objects may keep references to application objects, never the
    // other way round (a parent cannot see its children's bindings).
    template <typename T>
    typename detail::ArgTraits<T>::Contract& Resolve();
    template <typename T, IdValue I>
    T& Resolve(I id);

    // Sets the fields and calls Configure of a scene component as its di::Inject<T> declares.
    // Everything is resolved first: on a ResolveError nothing of the object has been touched.
    // On a validated container only checks (see Validate).
    template <typename T>
    void InjectInto(T& object);

    // ---- end
    // Idempotent; also run by the destructor.
    void Dispose();

    Container* Parent() const { return _parent; }
    loop::MainLoop& Loop() const { return *_loop; }

private:
    friend struct detail::ContainerAccess;
    friend detail::Binding& detail::EditBinding(Container& container, std::size_t index);

    enum class State { Binding, Validated, Building, Built, Failed, Disposed };

    struct Slot {
        enum class State { Empty, Building, Ready };
        State state = State::Empty;
        std::size_t binding = 0;  // the first binding that owns the slot: its factory and name
        bool made = false;        // created by the container (not a given instance)
        bool initialized = false;
        bool ticking = false;
        bool validated = false;  // its chain of requests was checked
        std::shared_ptr<void> object;
        detail::Lifecycle hooks;
    };

    struct LookupKey {
        detail::TypeKey type;
        int id;
        bool hasId;
        bool operator==(const LookupKey&) const = default;
    };
    struct LookupKeyHash {
        std::size_t operator()(const LookupKey& k) const noexcept;
    };
    struct Match {
        std::size_t binding;
        std::size_t contract;
    };

    struct TickState;

    std::size_t AddBinding(std::vector<detail::ContractEntry> contracts);
    void PrepareSlots();
    void RequireBuilt(std::string_view operation, std::string_view what) const;
    void* ResolveRaw(detail::TypeKey key, std::string_view name, std::optional<int> id,
                     const detail::Frame& frame);
    const Match* Find(const LookupKey& key) const;
    void* Obtain(std::size_t slotIndex, const detail::Frame& frame);
    // Validation: the container that answers `request` (throws as ResolveRaw would).
    Container* CheckRequest(const detail::Request& request, const detail::Frame& frame);
    void CheckSlot(std::size_t slotIndex, const detail::Frame& frame);
    void CheckInjection(const void* object, std::string_view type,
                        const std::vector<detail::Request>& requests);
    void StartLifecycle(std::size_t slotIndex);
    void RegisterTicks(Slot& slot, std::string_view name);
    [[noreturn]] void ThrowMissing(std::string_view name, std::optional<int> id,
                                   const detail::Frame& frame) const;
    [[noreturn]] void ThrowCircular(std::string_view name, const detail::Frame& frame) const;
    void Report(std::string context);

    loop::MainLoop* _loop;
    Container* _parent = nullptr;
    std::vector<Container*> _children;
    State _state = State::Binding;

    std::vector<detail::Binding> _bindings;
    std::vector<Slot> _slots;
    std::unordered_map<LookupKey, Match, LookupKeyHash> _index;
    std::vector<std::size_t> _created;  // slot indices in creation order
    std::vector<ValidatedInjection> _validatedInjections;

    std::shared_ptr<TickState> _ticks;
    loop::PhaseHandle _tickHandle;
    loop::PhaseHandle _lateTickHandle;
};

// ---------------------------------------------------------------------------------------------
// Templates.

namespace detail {

struct ContainerAccess {
    template <typename Traits>
    static typename Traits::Contract& Resolve(Container& container, const Frame& frame) {
        using C = typename Traits::Contract;
        const std::optional<int> id = Traits::HasId ? std::optional<int>(Traits::IdInt) : std::nullopt;
        return *static_cast<C*>(container.ResolveRaw(KeyOf<C>(), TypeName<C>(), id, frame));
    }

    // Braced initialisation evaluates left to right, so dependencies are created in argument order.
    template <typename... A>
    static std::tuple<typename ArgTraits<A>::Contract&...> ResolveArgs(Container& container,
                                                                       const Frame& frame, Args<A...>*) {
        return std::tuple<typename ArgTraits<A>::Contract&...>{Resolve<ArgTraits<A>>(container, frame)...};
    }

    template <typename... F>
    static std::tuple<typename FieldTraits<F>::Contract*...> ResolveFields(Container& container,
                                                                           const Frame& frame,
                                                                           Fields<F...>*) {
        return std::tuple<typename FieldTraits<F>::Contract*...>{
            &Resolve<FieldTraits<F>>(container, frame)...};
    }

    template <typename T, typename... F, typename Tuple>
    static void AssignFields(T& object, Tuple& values, Fields<F...>*) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((object.*(FieldTraits<F>::MemberPointer) = std::get<I>(values)), ...);
        }
        (std::index_sequence_for<F...>{});
    }
};

template <typename Impl>
std::shared_ptr<void> Construct(Container& container, const Frame& frame) {
    if constexpr (HasArgs<Impl>) {
        auto args = ContainerAccess::ResolveArgs(container, frame,
                                                 static_cast<typename Inject<Impl>::Args*>(nullptr));
        return std::apply([](auto&... a) { return std::shared_ptr<void>(std::make_shared<Impl>(a...)); },
                          args);
    } else {
        return std::make_shared<Impl>();
    }
}

}  // namespace detail

template <typename... Contracts>
BindingBuilder<Contracts...> Container::Bind() {
    const std::size_t index = AddBinding(
        {detail::ContractEntry{detail::KeyOf<Contracts>(), detail::TypeName<Contracts>(), nullptr}...});
    return BindingBuilder<Contracts...>(*this, index);
}

template <typename Impl, typename... Interfaces>
BindingBuilder<Impl, Interfaces...> Container::BindSelf() {
    auto builder = Bind<Impl, Interfaces...>();
    builder.template To<Impl>();
    return builder;
}

template <typename T>
requires(!detail::IsSharedPtr<T>::value) BindingBuilder<T> Container::BindInstance(T& object) {
    auto builder = Bind<T>();
    builder.FromInstance(object);
    return builder;
}

template <typename T>
BindingBuilder<T> Container::BindInstance(std::shared_ptr<T> object) {
    auto builder = Bind<T>();
    builder.FromInstance(std::move(object));
    return builder;
}

template <typename T>
typename detail::ArgTraits<T>::Contract& Container::Resolve() {
    using Traits = detail::ArgTraits<T>;
    RequireBuilt("Resolve", detail::TypeName<typename Traits::Contract>());
    const detail::Frame outermost{};
    return detail::ContainerAccess::Resolve<Traits>(*this, outermost);
}

template <typename T, IdValue I>
T& Container::Resolve(I id) {
    RequireBuilt("Resolve", detail::TypeName<T>());
    const detail::Frame outermost{};
    return *static_cast<T*>(ResolveRaw(detail::KeyOf<T>(), detail::TypeName<T>(), ToIdInt(id), outermost));
}

template <typename T>
void Container::InjectInto(T& object) {
    static_assert(IsInjectable<T>, "di::Inject<T> declares neither ConfigureArgs nor Fields");
    if (_state == State::Validated) {
        std::vector<detail::Request> requests;
        detail::InjectionRequests<T>(requests);
        const void* address = &object;
        if constexpr (std::is_polymorphic_v<T>) address = dynamic_cast<const void*>(&object);
        CheckInjection(address, detail::TypeName<T>(), requests);
        return;
    }
    RequireBuilt("InjectInto", detail::TypeName<T>());
    const detail::Frame frame{detail::TypeName<T>(), nullptr, true};
    if constexpr (detail::HasFields<T> && detail::HasConfigureArgs<T>) {
        using F = typename Inject<T>::Fields;
        auto fields = detail::ContainerAccess::ResolveFields(*this, frame, static_cast<F*>(nullptr));
        auto args = detail::ContainerAccess::ResolveArgs(
            *this, frame, static_cast<typename Inject<T>::ConfigureArgs*>(nullptr));
        detail::ContainerAccess::AssignFields(object, fields, static_cast<F*>(nullptr));
        std::apply([&object](auto&... a) { detail::CallConfigure(object, a...); }, args);
    } else if constexpr (detail::HasFields<T>) {
        using F = typename Inject<T>::Fields;
        auto fields = detail::ContainerAccess::ResolveFields(*this, frame, static_cast<F*>(nullptr));
        detail::ContainerAccess::AssignFields(object, fields, static_cast<F*>(nullptr));
    } else {
        auto args = detail::ContainerAccess::ResolveArgs(
            *this, frame, static_cast<typename Inject<T>::ConfigureArgs*>(nullptr));
        std::apply([&object](auto&... a) { detail::CallConfigure(object, a...); }, args);
    }
}

}  // namespace platform::di
