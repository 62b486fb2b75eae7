#pragma once

// One installer line: Container::Bind<Contracts...>() followed by a source and optional modifiers,
// in any order.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/di/Inject.h"
#include "platform/di/detail/Binding.h"

namespace platform::di {

namespace detail {
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

// For example:
//
//   c.Bind<IWeaponDataAccess, IPreLoaderService>().WithId(Refs::Weapon).To<WeaponRepository>();
//   c.BindSelf<LogRewardPresenter, IShowView, IHideView>().AsCached();  // the class and its interfaces
//   c.Bind<std::string>().WithId(Refs::LinkToPaidVersion).FromInstance(link);  // link: shared_ptr
//   c.BindInstance(_iconLibrary);                                            // borrowed, own type
//
// The defaults: single lifetime and eager creation, the shape of nearly every binding of the system.
// A contradiction (two sources, two ids, a lifetime on an instance) raises BindingError at once.
template <typename... Contracts>
class BindingBuilder {
    static_assert(sizeof...(Contracts) > 0, "a binding needs at least one contract");

public:
    // WithId(id): the binding answers only requests with that id.
    template <IdValue T>
    BindingBuilder& WithId(T id) {
        detail::SetId(Record(), ToIdInt(id));
        return *this;
    }

    // To<Impl>(): the container builds Impl (see di::Inject) and hands it out under each contract.
    template <typename Impl>
    BindingBuilder& To() {
        static_assert(!std::is_abstract_v<Impl>, "To<Impl>() needs a concrete class");
        static_assert(((std::is_same_v<Contracts, Impl> || std::is_base_of_v<Contracts, Impl>)&&...),
                      "every contract of the binding must be Impl or one of its bases");
        static_assert(IsConstructible<Impl>,
                      "the container cannot build Impl: declare di::Inject<Impl>::Args or give it a default "
                      "constructor");
        detail::SetTypeSource(Record(), detail::KeyOf<Impl>(), detail::TypeName<Impl>(),
                              &detail::Construct<Impl>, &detail::ConstructorRequests<Impl>,
                              &detail::LifecycleFor<Impl>, {&detail::UpcastTo<Contracts, Impl>...});
        return *this;
    }

    // FromInstance(object&): a borrowed object that must outlive the container (a scene object, a
    // configuration asset); FromInstance(shared_ptr): an object the container co-owns. Instances have
    // no lifetime or creation mode and take no part in the life cycle.
    template <typename U>
    requires(!detail::IsSharedPtr<U>::value) BindingBuilder& FromInstance(U& object) {
        CheckInstanceType<U>();
        // Aliasing an empty owner: the container hands the object out but never deletes it.
        SetInstance<U>(std::shared_ptr<void>(std::shared_ptr<void>(), static_cast<void*>(&object)));
        return *this;
    }

    template <typename U>
    BindingBuilder& FromInstance(std::shared_ptr<U> object) {
        CheckInstanceType<U>();
        SetInstance<U>(std::shared_ptr<void>(std::move(object)));
        return *this;
    }

    // A temporary would die at the end of the installer line.
    template <typename U>
    requires(!detail::IsSharedPtr<U>::value) BindingBuilder& FromInstance(const U&&) = delete;

    // AsSingle(): one instance per container per class, shared by every single binding of that class
    // in this container, whatever their contracts or ids. AsCached(): one instance for this binding.
    BindingBuilder& AsSingle() {
        detail::SetLifetime(Record(), detail::Lifetime::Single);
        return *this;
    }
    BindingBuilder& AsCached() {
        detail::SetLifetime(Record(), detail::Lifetime::Cached);
        return *this;
    }
    // Lazy(): created on first request instead of at Build.
    BindingBuilder& Lazy() {
        detail::SetLazy(Record());
        return *this;
    }

private:
    friend class Container;
    BindingBuilder(Container& container, std::size_t index) : _container(&container), _index(index) {}

    detail::Binding& Record() { return detail::EditBinding(*_container, _index); }

    template <typename U>
    static constexpr void CheckInstanceType() {
        static_assert(!std::is_const_v<U>,
                      "the container hands out mutable references: bind a non-const object");
        static_assert(((std::is_same_v<Contracts, U> || std::is_base_of_v<Contracts, U>)&&...),
                      "every contract of the binding must be the instance's type or one of its bases");
    }

    template <typename U>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): moved on; unseen in a dependent call
    void SetInstance(std::shared_ptr<void> instance) {
        detail::SetInstanceSource(Record(), std::move(instance), detail::KeyOf<U>(), detail::TypeName<U>(),
                                  {&detail::UpcastTo<Contracts, U>...});
    }

    Container* _container;
    std::size_t _index;
};

}  // namespace platform::di
