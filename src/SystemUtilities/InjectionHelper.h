#pragma once

// Lets an installer bind a class under every interface it implements.

#include <type_traits>
#include <typeindex>
#include <vector>

namespace Corvel::SystemUtilities {

template <class... Interfaces>
struct InterfaceList {};

// C++ has no run-time list of a class's interfaces, so the class states them once, beside its bases:
//
//     class IconRepository final : public IIconDataAccess, public IPreLoaderService {
//     public:
//         using Interfaces = SystemUtilities::InterfaceList<IIconDataAccess, IPreLoaderService>;
//     };
//     InjectionHelper::BindInterfaces<IconRepository>(container).WithId(InjectionReferences::Icon)
//         .To<IconRepository>();
//
// Every listed type must be a base of the class (checked at compile time).
struct InjectionHelper {
    InjectionHelper() = delete;

    // The interfaces T lists, in the order listed.
    template <class T>
    static std::vector<std::type_index> GetInterfaces() {
        return Expand<T>(typename T::Interfaces{});
    }

    // container.Bind<I...>() for the interfaces T lists.
    // The container is a template parameter: the shared centre names no container of its own.
    template <class T, class Container>
    static auto BindInterfaces(Container& container) {
        return BindAll<T, Container>(container, typename T::Interfaces{});
    }

private:
    template <class T, class... I>
    static std::vector<std::type_index> Expand(InterfaceList<I...>) {
        static_assert((std::is_base_of_v<I, T> && ...), "every listed interface must be a base of the class");
        return {std::type_index(typeid(I))...};
    }

    template <class T, class Container, class... I>
    static auto BindAll(Container& container, InterfaceList<I...>) {
        static_assert(sizeof...(I) > 0, "the class lists no interface");
        static_assert((std::is_base_of_v<I, T> && ...), "every listed interface must be a base of the class");
        return container.template Bind<I...>();
    }
};

}  // namespace Corvel::SystemUtilities
