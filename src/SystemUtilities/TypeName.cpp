/*
 * Turns the runtime's type names into readable ones. Both FullTypeName overloads demangle the
 * name, and the BareTypeName overloads cut the namespaces off that result.
 */
#include "SystemUtilities/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Corvel::SystemUtilities {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer is released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    // A name that cannot be demangled comes back as it was given.
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

std::string StripNamespaces(const std::string& name) {
    // The last "::" outside template brackets starts the bare name.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && name[i + 1] == ':') {
            // Depth keeps qualifiers inside arguments from counting: "A::B<C::D>" sets start to 3
            // and yields "B<C::D>". Without any outer "::" start stays 0 and the whole name is
            // returned.
            start = i + 2;
            ++i;
        }
    }
    return name.substr(start);
}

}  // namespace

std::string FullTypeName(const std::type_info& type) {
    return Demangle(type.name());
}
std::string FullTypeName(std::type_index type) {
    return Demangle(type.name());
}
std::string BareTypeName(const std::type_info& type) {
    return StripNamespaces(FullTypeName(type));
}
std::string BareTypeName(std::type_index type) {
    return StripNamespaces(FullTypeName(type));
}

}  // namespace Corvel::SystemUtilities
