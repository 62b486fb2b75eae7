#pragma once

// How a class says once what the container must hand it. There is no reflection, so each class
// that needs something from the container specialises di::Inject next to its own declaration.

#include <concepts>
#include <type_traits>

namespace platform::di {

// For example:
//
//   template <> struct platform::di::Inject<ItemMapper> {
//       using Args = di::Args<di::Id<ISerializer, InjectionReferences::EngineJson>>;   // constructor
//   };
//   template <> struct platform::di::Inject<PlayerHealth> {
//       using ConfigureArgs = di::Args<IAudioService, IShowSaveMe>;                   // Configure(...)
//       using Fields = di::Fields<di::Field<&PlayerHealth::_debugService>,            // IDebugService*
//                                 di::Field<&PlayerHealth::_audio, InjectionReferences::AudioService>>;
//   };
//
// - ConfigureArgs: the parameters of the scene component's Configure method, same rules as Args; called by
//   Container::InjectInto.
// - ConfigureMethod (optional, beside ConfigureArgs): the method to call when the class gives its
//   configuration method another name, declared once here:
//     static constexpr auto ConfigureMethod = &ShopView::Configuration;
//   naming a private method needs the same friend declaration as a private field.
// - Fields: pointer members (C*) that Container::InjectInto sets; naming a private member needs
//   `friend struct platform::di::Inject<Class>;` in the class.
//
// An explicit specialisation must be declared at global scope or in namespace platform (C++ allows
// it only in a namespace that encloses the primary template), hence `platform::di::Inject<...>`.
template <typename T>
struct Inject {};

// Args: the constructor's parameters, in order. Each is a contract C (the constructor takes C&,
// or const C&) or di::Id<C, id> for the binding of C under that id. A class without Args is built
// with its default constructor.
template <typename... Entries>
struct Args {};

// Ids are integers or enumerators (converted to int).
template <typename T>
concept IdValue = std::is_integral_v<T> || std::is_enum_v<T>;

template <IdValue T>
constexpr int ToIdInt(T id) {
    return static_cast<int>(id);
}

// A request for the binding of C under an id (a request without id is answered only by a binding
// without id, and the other way round).
template <typename C, auto IdV>
struct Id {
    static_assert(IdValue<decltype(IdV)>, "di::Id takes an integer or enumerator id");
    using Contract = C;
    static constexpr int Value = static_cast<int>(IdV);
};

// A pointer member set by InjectInto; the contract is the pointee type.
template <auto Member, auto... IdV>
struct Field {
    static_assert(std::is_member_object_pointer_v<decltype(Member)>,
                  "di::Field takes a pointer to a data member");
    static_assert(sizeof...(IdV) <= 1, "di::Field takes at most one id");
};

template <typename... F>
struct Fields {};

namespace detail {

// What one entry of Args asks for.
template <typename A>
struct ArgTraits {
    static_assert(!std::is_reference_v<A> && !std::is_pointer_v<A> && !std::is_const_v<A>,
                  "a di::Args entry names the contract itself (the constructor receives a reference)");
    using Contract = A;
    static constexpr bool HasId = false;
    static constexpr int IdInt = 0;
};

template <typename C, auto IdV>
struct ArgTraits<Id<C, IdV>> {
    using Contract = C;
    static constexpr bool HasId = true;
    static constexpr int IdInt = Id<C, IdV>::Value;
};

template <typename M>
struct MemberPointerTraits;

template <typename Class, typename M>
struct MemberPointerTraits<M Class::*> {
    using Owner = Class;
    using Type = M;
};

template <typename F>
struct FieldTraits;

template <auto Member, auto... IdV>
struct FieldTraits<Field<Member, IdV...>> {
    using Pointer = typename MemberPointerTraits<decltype(Member)>::Type;
    static_assert(std::is_pointer_v<Pointer>, "an injected field is a plain pointer to its contract (C*)");
    using Contract = std::remove_cv_t<std::remove_pointer_t<Pointer>>;
    static constexpr auto MemberPointer = Member;
    static constexpr bool HasId = sizeof...(IdV) == 1;
    static constexpr int IdInt = (0 + ... + static_cast<int>(IdV));
};

template <typename T>
concept HasArgs = requires {
    typename Inject<T>::Args;
};

template <typename T>
concept HasConfigureArgs = requires {
    typename Inject<T>::ConfigureArgs;
};

template <typename T>
concept HasFields = requires {
    typename Inject<T>::Fields;
};

template <typename T>
concept HasConfigureMethod = requires {
    Inject<T>::ConfigureMethod;
};

// Calls T's configuration method: the one Inject<T>::ConfigureMethod names, else Configure.
template <typename T, typename... A>
void CallConfigure(T& object, A&... args) {
    if constexpr (HasConfigureMethod<T>) {
        static_assert(HasConfigureArgs<T>, "di::Inject<T> names a ConfigureMethod without ConfigureArgs");
        static_assert(
            std::is_member_function_pointer_v<std::remove_cv_t<decltype(Inject<T>::ConfigureMethod)>>,
            "di::Inject<T>::ConfigureMethod names a member function");
        (object.*Inject<T>::ConfigureMethod)(args...);
    } else {
        object.Configure(args...);
    }
}

}  // namespace detail

// Whether the container can build T: it declares its constructor arguments, or has a default
// constructor.
template <typename T>
inline constexpr bool IsConstructible = detail::HasArgs<T> || std::is_default_constructible_v<T>;

// Whether Container::InjectInto has anything to do for T (a Configure call or fields).
template <typename T>
inline constexpr bool IsInjectable = detail::HasConfigureArgs<T> || detail::HasFields<T>;

}  // namespace platform::di
