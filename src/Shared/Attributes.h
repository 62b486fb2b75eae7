/*
 * Holds one trait as a pair of strings, both empty by default, and describes it as a record whose
 * field names match the lower-case members.
 */
#pragma once

// One trait of a token's metadata.

#include <string>

#include "platform/json/Describe.h"

namespace Corvel::Shared {

class Attributes {
public:
    std::string trait_type;
    std::string value;
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::Describe<Corvel::Shared::Attributes>() {
    return platform::json::Record(
        "Attributes", platform::json::Field("trait_type", &Corvel::Shared::Attributes::trait_type),
        platform::json::Field("value", &Corvel::Shared::Attributes::value));
}
