#pragma once

// Readable names of C++ types, for messages that name a class the way its developers wrote it:
// BareTypeName gives the class name without its namespaces ("SettingsPresenter"), FullTypeName the
// qualified one ("Corvel::InterfacesAdapters::Settings::SettingsPresenter"). Template arguments
// stay as written by the compiler. Thread-safe.

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Corvel::SystemUtilities {

std::string FullTypeName(const std::type_info& type);
std::string FullTypeName(std::type_index type);
std::string BareTypeName(const std::type_info& type);
std::string BareTypeName(std::type_index type);

template <class T>
std::string BareTypeName() {
    return BareTypeName(typeid(T));
}

}  // namespace Corvel::SystemUtilities
