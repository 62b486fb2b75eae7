#pragma once

// One day of the daily login reward strip, authored in the daily-reward view: the currency paid
// that day (when its amount is above 0), a weapon id granted that day (when not empty) and the key
// of the day's icon. Settable members, parameterless constructor.

#include <memory>
#include <string>

#include "Shared/CurrencyName.h"
#include "Shared/IconImage.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

// A currency and an amount; a value: equal when both members are equal.
struct CurrencyItem {
    CurrencyName CurrencyType{};
    int amount = 0;

    bool operator==(const CurrencyItem&) const = default;
};

class RewardItem {
public:
    CurrencyItem Gold;
    std::string Gun;
    std::string IconID;
};

// One day as the daily-reward strip shows it; a value (the icon by identity).
struct RewardItemData {
    std::string price;
    std::shared_ptr<const IconImage> icon;
    int day = 0;

    bool operator==(const RewardItemData&) const = default;
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::Describe<Corvel::Shared::CurrencyItem>() {
    return platform::json::Record(
        "CurrencyItem", platform::json::Field("CurrencyType", &Corvel::Shared::CurrencyItem::CurrencyType),
        platform::json::Field("amount", &Corvel::Shared::CurrencyItem::amount));
}

template <>
constexpr auto platform::json::Describe<Corvel::Shared::RewardItem>() {
    return platform::json::Record("RewardItem",
                                  platform::json::Property("Gold", &Corvel::Shared::RewardItem::Gold),
                                  platform::json::Property("Gun", &Corvel::Shared::RewardItem::Gun),
                                  platform::json::Property("IconID", &Corvel::Shared::RewardItem::IconID));
}

template <>
constexpr auto platform::json::Describe<Corvel::Shared::RewardItemData>() {
    return platform::json::Record("RewardItemData",
                                  platform::json::Field("price", &Corvel::Shared::RewardItemData::price),
                                  platform::json::Field("icon", &Corvel::Shared::RewardItemData::icon),
                                  platform::json::Field("day", &Corvel::Shared::RewardItemData::day));
}
