/*
 * Carries one reward as an instance id, a type and an amount, and describes it to the JSON layer
 * under underscored keys.
 */
#pragma once

// One box of a reward list. The constructor's argument order is (instanceID, type, amount).

#include <string>
#include <utility>

#include "platform/json/Describe.h"

namespace Corvel::Entities {

class RewardBox {
public:
    std::string InstanceID;  // read-only
    int Amount = 0;          // read-only
    std::string Type;

    RewardBox() = default;
    // Id and type are both strings, so swapping them still compiles. The initializers follow the
    // declaration order, which differs from the argument order.
    RewardBox(std::string instanceID, std::string type, int amount)
        : InstanceID(std::move(instanceID)), Amount(amount), Type(std::move(type)) {}
};

}  // namespace Corvel::Entities

template <>
constexpr auto platform::json::Describe<Corvel::Entities::RewardBox>() {
    // The keys carry a leading underscore that the members lack; only Type is described as
    // writable.
    return platform::json::Record(
               "RewardBox",
               platform::json::ReadOnlyProperty("_InstanceID", &Corvel::Entities::RewardBox::InstanceID),
               platform::json::ReadOnlyProperty("_Amount", &Corvel::Entities::RewardBox::Amount),
               platform::json::Property("_Type", &Corvel::Entities::RewardBox::Type))
        .BuiltByConstructor();
}
