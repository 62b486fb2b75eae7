#pragma once

// One reward line of a daily mission or an achievement. Note the constructor's argument order
// (id, type, subType, amount, firstTime) differs from the field order.

#include <string>
#include <utility>

#include "platform/json/Describe.h"

namespace Corvel::Entities {

class RewardData {
public:
    int _amount = 0;
    std::string _id;  // a CurrencyName name (type "Currency"), an AmmoType name ("Ammo"), else empty
    bool _onlyFirstTime = false;
    std::string _type;  // "Currency", "Ammo" or "Other" (empty when the editor data names no known kind)
    std::string _subType;

    RewardData() = default;
    RewardData(std::string id, std::string type, std::string subType, int amount, bool firstTime)
        : _amount(amount),
          _id(std::move(id)),
          _onlyFirstTime(firstTime),
          _type(std::move(type)),
          _subType(std::move(subType)) {}
};

}  // namespace Corvel::Entities

template <>
constexpr auto platform::json::Describe<Corvel::Entities::RewardData>() {
    return platform::json::Record(
               "RewardData", platform::json::Field("_amount", &Corvel::Entities::RewardData::_amount),
               platform::json::Field("_id", &Corvel::Entities::RewardData::_id),
               platform::json::Field("_onlyFirstTime", &Corvel::Entities::RewardData::_onlyFirstTime),
               platform::json::Field("_type", &Corvel::Entities::RewardData::_type),
               platform::json::Field("_subType", &Corvel::Entities::RewardData::_subType))
        .BuiltByConstructor();
}
